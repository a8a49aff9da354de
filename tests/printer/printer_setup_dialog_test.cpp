// The Printer Setup dialog as a user works it: the list, the selection
// that takes effect at once, OK and Cancel, the driver set-ups, Escape.
#include "printer/printer_setup_dialog.h"

#include "common/control_ids.h"
#include "dialog_fixture.h"
#include "fake_device.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/driver_registry.h"

namespace lw {
namespace {

using testing::Click;
using testing::ClickRow;
using testing::DialogTest;
using testing::FakeDriver;
using testing::InDialog;
using testing::Key;
using testing::Visible;

// One line for each kind of printer the tests need: the current one, one with two ports, one whose
// port None hides it, one on none in small letters, one for the text driver, and one whose driver
// is not registered.
const char kWinIni[] =
    "[windows]\ndevice=Zeta,FAKE,LPT1:\n"
    "[PrinterPorts]\n"
    "Zeta=FAKE,LPT1:,15,45\n"
    "alpha=FAKE,LPT2:,15,45,LPT3:,15,45\n"
    "Gone=FAKE,None\n"
    "lower=FAKE,none\n"
    "Plain=TEXT,/tmp/plain.txt\n"
    "Missing=NOSUCH,LPT9:\n";

class PrinterSetupTest : public DialogTest {
 protected:
  PrinterSetupTest() {
    WriteWinIni(kWinIni);
    // Matches Zeta's line in the profile, so the dialog can find the current printer in its list.
    settings.current_printer = {"Zeta", "FAKE", "LPT1:", 0};
    // Starts at 1 so that a test can see whether choosing a printer set it back to 0.
    settings.font.font_checked = 1;
  }

  static std::vector<std::string> Entries(ui::Window& dialog) {
    std::vector<std::string> texts;
    ui::ListControl& list = dialog.list(kPrinterList);
    for (int i = 0; i < list.GetCount(); ++i) {
      std::string text;
      text = list.GetText(i).value_or("");
      texts.push_back(text);
    }
    return texts;
  }

  // Finds a row by its text, as its number depends on the sorting. Returns -1 if the text is not
  // listed.
  static int Row(ui::Window& dialog, const std::string& text) {
    std::vector<std::string> texts = Entries(dialog);
    auto it = std::find(texts.begin(), texts.end(), text);
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
  }

  // Registers itself in drivers_, which belongs to the base class and so exists before this member
  // and is still there when it goes.
  FakeDriver driver{drivers_};
  PrintSettings settings;
};

TEST_F(PrinterSetupTest, ListsEachUsablePrinterOnceSortedWithTheCurrentSelected) {
  // Zeta is the current printer, and its y here is what ticks the reverse order box when the
  // dialog opens.
  WriteSettings("[printers]\nZeta=y\nalpha=n\n");
  std::vector<std::string> shown;
  InDialog([&](ui::Window& dialog) {
    shown = Entries(dialog);
    EXPECT_EQ(dialog.list(kPrinterList).GetCurSel(), Row(dialog, "Zeta on LPT1:"));
    EXPECT_TRUE(dialog.check(kPrinterReverseOrder).checked());
    EXPECT_TRUE(dialog.IsItemEnabled(kIdOk));
    EXPECT_TRUE(dialog.IsItemEnabled(kPrinterDriverSetup));
    // Escape is not Cancel here: the dialog stays.
    Key(dialog, Qt::Key_Escape);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunPrinterSetup(nullptr, sink, drivers_, settings, files_);
  // alpha appears once, on the first of its two ports, and Gone is missing. Missing is listed
  // although it has no driver, as drivers are not looked up until they are needed.
  EXPECT_EQ(shown, (std::vector<std::string>{"alpha on LPT2:", "lower on none", "Missing on LPT9:",
                                             "Plain on /tmp/plain.txt", "Zeta on LPT1:"}));
  // Opening the dialog and cancelling, with no row chosen, must not ask for a new check of the
  // font.
  EXPECT_EQ(settings.font.font_checked, 1);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(PrinterSetupTest, WithoutPrintersOnlyCancelEndsIt) {
  // Replaces the profile that the constructor wrote, which leaves no printers at all.
  WriteWinIni("[windows]\n");
  InDialog([&](ui::Window& dialog) {
    EXPECT_EQ(dialog.list(kPrinterList).GetCount(), 0);
    EXPECT_FALSE(dialog.IsItemEnabled(kIdOk));
    EXPECT_FALSE(dialog.IsItemEnabled(kPrinterDriverSetup));
    // Return would normally press OK, but OK is disabled, so the dialog must stay open.
    Key(dialog, Qt::Key_Return);
    Key(dialog, Qt::Key_Escape);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunPrinterSetup(nullptr, sink, drivers_, settings, files_);
  // The current printer is kept even though it is no longer installed.
  EXPECT_EQ(settings.current_printer.device_name, "Zeta");
}

// A printer chosen and then cancelled stays in force, unsaved, and its
// font is checked before it is used.
TEST_F(PrinterSetupTest, ASelectionTakesEffectAtOnceAndCancelKeepsIt) {
  WriteSettings("[printers]\nalpha=y\n");
  InDialog([&](ui::Window& dialog) {
    ClickRow(dialog, kPrinterList, Row(dialog, "alpha on LPT2:"));
    // Looked at while the dialog is still open, which proves that the click alone changed the
    // settings.
    EXPECT_EQ(settings.current_printer.device_name, "alpha");
    EXPECT_EQ(settings.current_printer.port_name, "LPT2:");
    // The flag comes from alpha's own entry in [printers], not from the printer that was current
    // before.
    EXPECT_EQ(settings.current_printer.reverse_order, 1);
    EXPECT_TRUE(dialog.check(kPrinterReverseOrder).checked());
    Click(dialog, kIdCancel);
  });
  RunPrinterSetup(nullptr, sink, drivers_, settings, files_);
  EXPECT_EQ(settings.current_printer.device_name, "alpha");
  EXPECT_EQ(settings.font.font_checked, 0);
  // The file is byte for byte what the test wrote, so the choice lives in memory only.
  EXPECT_EQ(Settings(), "[printers]\nalpha=y\n");
}

TEST_F(PrinterSetupTest, OkSavesTheChoiceAndItsReverseOrder) {
  InDialog([&](ui::Window& dialog) {
    ClickRow(dialog, kPrinterList, Row(dialog, "alpha on LPT2:"));
    // alpha has no stored flag, so the box starts empty and one click ticks it.
    Click(dialog, kPrinterReverseOrder);
    Click(dialog, kIdOk);
  });
  RunPrinterSetup(nullptr, sink, drivers_, settings, files_);
  EXPECT_EQ(settings.current_printer.device_name, "alpha");
  EXPECT_EQ(settings.current_printer.reverse_order, 1);
  EXPECT_EQ(settings.font.font_checked, 0);
  // OK writes the choice twice: the whole record under [general], and the flag by itself under
  // [printers], where it is found again when another printer has been current in between.
  EXPECT_EQ(Settings(), "[general]\nprinter=alpha,FAKE,LPT2:,y\n\n[printers]\nalpha=y\n");
}

TEST_F(PrinterSetupTest, ADoubleClickActsAsOk) {
  InDialog([&](ui::Window& dialog) {
    // The last argument makes this a double click, which both selects the row and closes the
    // dialog.
    ClickRow(dialog, kPrinterList, Row(dialog, "lower on none"), true);
  });
  RunPrinterSetup(nullptr, sink, drivers_, settings, files_);
  EXPECT_EQ(settings.current_printer.device_name, "lower");
  // A flag that is off is written as n, not left out.
  EXPECT_EQ(Settings(), "[general]\nprinter=lower,FAKE,none,n\n\n[printers]\nlower=n\n");
}

TEST_F(PrinterSetupTest, AFailedSaveIsReportedAndTheDialogStays) {
  Block(ini());
  // Noted before Cancel is clicked, since afterwards the dialog is closed in any case.
  bool open_after = false;
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kIdOk);
    open_after = Visible(dialog);
    Click(dialog, kIdCancel);
  });
  RunPrinterSetup(nullptr, sink, drivers_, settings, files_);
  EXPECT_TRUE(open_after);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot save the settings to\n" + ini());
  // The same text and style as in the PDF set-up's failed write, but with the path of the main
  // settings file.
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
  EXPECT_EQ(sink.beeps.size(), 1u);
}

TEST_F(PrinterSetupTest, SetupOfADriverWithoutOneOrWithoutALibrarySaysSo) {
  // The fixture registers just the fake driver; this adds the text driver that Plain needs. NOSUCH
  // stays unknown.
  device::RegisterBuiltInDrivers(drivers_, files_);
  InDialog([&](ui::Window& dialog) {
    ClickRow(dialog, kPrinterList, Row(dialog, "Plain on /tmp/plain.txt"));
    Click(dialog, kPrinterDriverSetup);
    ClickRow(dialog, kPrinterList, Row(dialog, "Missing on LPT9:"));
    Click(dialog, kPrinterDriverSetup);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunPrinterSetup(nullptr, sink, drivers_, settings, files_);
  // The messages come in the order of the clicks: first a driver that is there but has nothing to
  // set up, then one that is not found and is named as a library file.
  EXPECT_EQ(sink.texts(),
            (std::vector<std::string>{"The text printer has no settings\nto set up",
                                      "Cannot load print driver\nlibrary 'NOSUCH.DRV'\n"
                                      "(Error code 2)"}));
}

// A set-up that saved a change may have moved the printer: the list and
// the current printer's port are read again.
TEST_F(PrinterSetupTest, AfterASavedSetUpTheListAndThePortAreReadAgain) {
  device::Driver moving;
  moving.name = "MOVING";
  moving.create = [](const std::string&, const std::string&, bool, const device::JobOptions&) {
    return nullptr;
  };
  // The lambda below holds this by reference, so it is declared before the scoped driver and
  // outlives it. The value 1 tells the dialog that the set-up saved a change.
  int result = 1;
  // Plays a set-up that moves its own printer: it rewrites the profile from /old to /new while the
  // dialog is waiting for it.
  moving.device_mode = [&](void* owner, const std::string& device, const std::string& port) {
    EXPECT_NE(owner, nullptr);
    EXPECT_EQ(device, "Mover");
    EXPECT_EQ(port, "/old");
    WriteWinIni("[PrinterPorts]\nMover=MOVING,/new\nZeta=FAKE,LPT1:\n");
    return result;
  };
  device::ScopedDriver scoped(drivers_, moving);
  WriteWinIni("[PrinterPorts]\nMover=MOVING,/old\nZeta=FAKE,LPT1:\n");
  std::vector<std::string> after;
  InDialog([&](ui::Window& dialog) {
    ClickRow(dialog, kPrinterList, Row(dialog, "Mover on /old"));
    // The tick is not saved anywhere, so rereading the list from the files could easily lose it;
    // the check after the set-up makes sure that it is kept.
    Click(dialog, kPrinterReverseOrder);
    Click(dialog, kPrinterDriverSetup);
    after = Entries(dialog);
    // The row's text has changed, so the selection has to follow the printer's name and not the
    // old text.
    EXPECT_EQ(dialog.list(kPrinterList).GetCurSel(), Row(dialog, "Mover on /new"));
    EXPECT_TRUE(dialog.check(kPrinterReverseOrder).checked());
    Click(dialog, kIdCancel);
  });
  RunPrinterSetup(nullptr, sink, drivers_, settings, files_);
  EXPECT_EQ(after, (std::vector<std::string>{"Mover on /new", "Zeta on LPT1:"}));
  // The new port stays in the settings although the dialog was cancelled, just as a choice made in
  // the list does.
  EXPECT_EQ(settings.current_printer.port_name, "/new");
}

}  // namespace
}  // namespace lw
