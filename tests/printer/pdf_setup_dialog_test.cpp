// The PDF printer's set-up as a user works it: what it shows, OK writing
// the printer's section of devices.ini and making the folder, the
// refusals of a bad border and of a folder that cannot be used, Browse,
// Escape and a failed write.
#include "printer/pdf_setup_dialog.h"

#include <QFileDialog>

#include "common/control_ids.h"
#include "dialog_fixture.h"
#include "platform/device/pdf/pdf_device_settings.h"

namespace lw {
namespace {

using device::Orientation;
using device::PaperSize;
using device::PdfPageSettings;
using testing::Click;
using testing::DialogTest;
using testing::InDialog;
using testing::Key;
using testing::PickComboRow;
using testing::ReadFile;
using testing::TypeInto;
using testing::Visible;
using testing::WhenModalShows;

// Each test starts from a stored A4 portrait page with a border of 360 and no folder, so the
// dialog has to fall back on the port it is given.
class PdfSetupTest : public DialogTest {
 protected:
  PdfSetupTest() {
    device::SavePdfDeviceSettings(files_, "PDF Printer",
                                  {PaperSize::kA4, Orientation::kPortrait, 360, std::nullopt});
  }
  std::string devices_ini() const { return folder_.file("devices.ini"); }
  // Set before the constructor's body runs, from the base's folder_. The folder itself is not
  // created here.
  std::string port_ = folder_.file("Listings");
};

TEST_F(PdfSetupTest, ShowsThePrintersPageAndFolder) {
  // The steps are handed over before RunPdfSetup is called, because that call does not return
  // until the dialog is closed. Each test here keeps this order.
  InDialog([&](ui::Window& dialog) {
    EXPECT_EQ(dialog.GetItemText(kPdfPrinter), "PDF Printer on " + port_);
    EXPECT_EQ(dialog.GetItemText(kPdfPaper), "A4");
    EXPECT_EQ(dialog.list(kPdfPaper).GetCount(), 5);
    EXPECT_TRUE(dialog.check(kPdfPortrait).checked());
    EXPECT_FALSE(dialog.check(kPdfLandscape).checked());
    // The border is stored in units of 1440 to the inch and shown in inches: 360 / 1440 = 0.25.
    EXPECT_EQ(dialog.GetItemText(kPdfBorder), "0.25");
    EXPECT_EQ(dialog.GetItemText(kPdfFolder), port_);
    // Escape must not close the dialog, so Cancel is needed to end it, and the run then returns 0.
    Key(dialog, Qt::Key_Escape);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  EXPECT_EQ(RunPdfSetup(nullptr, sink, files_, "PDF Printer", port_), 0);
}

TEST_F(PdfSetupTest, OkWritesThePrintersSectionAndMakesTheFolder) {
  // Neither level of this path exists yet, so OK has to create both.
  const std::string chosen = folder_.file("new/Letters");
  InDialog([&](ui::Window& dialog) {
    PickComboRow(dialog, kPdfPaper, 1);  // Letter
    Click(dialog, kPdfLandscape);
    TypeInto(dialog, kPdfBorder, "0.5");
    // The slash typed at the end must not reach the file or the message.
    TypeInto(dialog, kPdfFolder, chosen + "/");
    Click(dialog, kIdOk);
  });
  EXPECT_EQ(RunPdfSetup(nullptr, sink, files_, "PDF Printer", port_), 1);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
  // The whole file is compared: 0.5 inch became 720, the folder is in quotes, and pages per sheet,
  // still one, has no line.
  EXPECT_EQ(ReadFile(devices_ini()),
            "[PDF,PDF Printer]\npaper=Letter\norientation=landscape\nborder=720\nfolder=\"" +
                chosen + "\"\n");
}

TEST_F(PdfSetupTest, PagesPerSheetAreOfferedSavedAndShownAgain) {
  std::vector<std::string> offered;
  InDialog([&](ui::Window& dialog) {
    EXPECT_EQ(dialog.GetItemText(kPdfPagesPerSheet), "1");
    ui::ListControl& list = dialog.list(kPdfPagesPerSheet);
    for (int i = 0; i < list.GetCount(); ++i) offered.push_back(list.GetText(i).value_or(""));
    // Rows count from 0, so row 1 is "2" and, in the second run, row 2 is "4".
    PickComboRow(dialog, kPdfPagesPerSheet, 1);
    Click(dialog, kIdOk);
  });
  EXPECT_EQ(RunPdfSetup(nullptr, sink, files_, "PDF Printer", port_), 1);
  EXPECT_EQ(offered, (std::vector<std::string>{"1", "2", "4"}));
  // The line breaks on both sides make this match a whole line, so a value such as 20 would not
  // pass.
  EXPECT_NE(ReadFile(devices_ini()).find("\npages_per_sheet=2\n"), std::string::npos);
  EXPECT_EQ(device::ReadPdfDeviceSettings(files_, "PDF Printer").pages_per_sheet, 2);

  // A second dialog has to start from what the first one saved.
  InDialog([&](ui::Window& dialog) {
    EXPECT_EQ(dialog.GetItemText(kPdfPagesPerSheet), "2");
    PickComboRow(dialog, kPdfPagesPerSheet, 2);
    Click(dialog, kIdOk);
  });
  EXPECT_EQ(RunPdfSetup(nullptr, sink, files_, "PDF Printer", port_), 1);
  EXPECT_EQ(device::ReadPdfDeviceSettings(files_, "PDF Printer").pages_per_sheet, 4);
}

TEST_F(PdfSetupTest, ABorderThatIsNoNumberOfUpToTwoInchesIsRefused) {
  InDialog([&](ui::Window& dialog) {
    // The list has an empty field, text, values just outside either end, malformed numbers and a
    // decimal comma, which is not accepted.
    for (const char* bad : {"", "abc", "2.01", "-1", "1..2", ".", "0,5"}) {
      // Messages and beeps pile up in the sink, so it is emptied for each value to leave just one
      // refusal to check.
      sink.clear();
      TypeInto(dialog, kPdfBorder, bad);
      Click(dialog, kIdOk);
      EXPECT_TRUE(Visible(dialog)) << bad;
      EXPECT_EQ(sink.texts(),
                std::vector<std::string>{"The border must be a number of\ninches from 0 to 2"})
          << bad;
      EXPECT_EQ(sink.messages.at(0).style, TaskModal(MessageIcon::kWarning));
      EXPECT_EQ(sink.beeps.size(), 1u);
      // The focus goes to the field at fault, so the user can correct it at once.
      EXPECT_EQ(dialog.GetFocusItem(), kPdfBorder) << bad;
    }
    sink.clear();
    // Two inches is still allowed: 2 x 1440 = 2880. It also shows that the dialog can be accepted
    // after a row of refusals.
    TypeInto(dialog, kPdfBorder, "2");
    Click(dialog, kIdOk);
  });
  EXPECT_EQ(RunPdfSetup(nullptr, sink, files_, "PDF Printer", port_), 1);
  EXPECT_EQ(device::ReadPdfDeviceSettings(files_, "PDF Printer").border, 2880);
}

TEST_F(PdfSetupTest, AFolderThatCannotBeMadeOrWrittenIsRefused) {
  // A plain file cannot contain a folder, so creating a-file/sub fails whatever rights the test
  // runs with.
  testing::WriteFile(folder_.file("a-file"), "x");
  const std::string under_file = folder_.file("a-file/sub");
  InDialog([&](ui::Window& dialog) {
    // An empty folder name is refused as well, and the message then simply ends after "the folder
    // ".
    for (const std::string& bad : {under_file, std::string()}) {
      sink.clear();
      TypeInto(dialog, kPdfFolder, bad);
      Click(dialog, kIdOk);
      EXPECT_TRUE(Visible(dialog)) << bad;
      EXPECT_EQ(sink.texts(),
                std::vector<std::string>{"Cannot write PDF files into\nthe folder " + bad});
      EXPECT_EQ(dialog.GetFocusItem(), kPdfFolder);
    }
    Click(dialog, kIdCancel);
  });
  EXPECT_EQ(RunPdfSetup(nullptr, sink, files_, "PDF Printer", port_), 0);
  // A refused OK must leave nothing behind, so after Cancel there is still no stored folder.
  EXPECT_EQ(device::ReadPdfOutputFolder(files_, "PDF Printer"), std::nullopt);
}

TEST_F(PdfSetupTest, BrowseFillsInTheFolderChosen) {
  const std::string picked = folder_.file("picked");
  // The folder has to exist for the chooser to accept it.
  std::filesystem::create_directories(picked);
  std::string shown;
  InDialog([&](ui::Window& dialog) {
    // Set up before the click, because Browse opens a modal chooser and the click does not return
    // until that is closed.
    WhenModalShows([&](QWidget* modal) {
      auto* chooser = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(chooser, nullptr);
      EXPECT_EQ(chooser->windowTitle().toStdString(), "Output folder for PDF files");
      chooser->setDirectory(QString::fromStdString(picked));
      chooser->selectFile(QString::fromStdString(picked));
      // QFileDialog makes accept protected but QDialog has it public. The call is virtual, so the
      // chooser's own version still runs.
      static_cast<QDialog*>(chooser)->accept();
    });
    Click(dialog, kPdfBrowse);
    // Read before OK, to show that Browse fills in the field and leaves the saving to OK.
    shown = dialog.GetItemText(kPdfFolder);
    Click(dialog, kIdOk);
  });
  EXPECT_EQ(RunPdfSetup(nullptr, sink, files_, "PDF Printer", port_), 1);
  EXPECT_EQ(shown, picked);
  EXPECT_EQ(device::ReadPdfOutputFolder(files_, "PDF Printer"), picked);
}

TEST_F(PdfSetupTest, AFailedWriteIsReportedNamingDevicesIniAndTheDialogStays) {
  // The constructor has already written this file, so it is removed before the path is blocked.
  std::filesystem::remove(devices_ini());
  Block(devices_ini());
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kIdOk);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  // Zero here means that nothing was saved, even though OK was pressed before Cancel.
  EXPECT_EQ(RunPdfSetup(nullptr, sink, files_, "PDF Printer", port_), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot save the settings to\n" + devices_ini());
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
}

}  // namespace
}  // namespace lw
