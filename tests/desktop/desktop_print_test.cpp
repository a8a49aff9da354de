// Printing from the desktop program as a user does it, offscreen, on the
// printers of a WIN.INI file: the files of the selection list printed in
// order or reversed, the progress window and its Cancel, the main window
// locked for the run and given back, the hourglass, and the dialogs a run
// opens when it lacks a printer or a font.
#include <QTimer>
#include <cctype>
#include <chrono>
#include <filesystem>

#include "attributes/listing_attributes.h"
#include "common/control_ids.h"
#include "desktop_print_fixture.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace lw::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class DesktopPrint : public DesktopPrintTest {
 protected:
  DesktopPrint() {
    WritePrinters("Text,TEXT," + text_out_);
    WriteSettings("[fonts]\nText=Text Cell,10\nPDF Printer=Courier,10\n");
  }

  // Makes the PDF printer the current one, without reverse order.
  void UsePdfPrinter() {
    context_.print_settings.current_printer = {"PDF Printer", "PDF", pdf_folder_, 0};
  }

  std::string File(const std::string& name, const std::string& bytes) {
    std::string path = folder_.file(name);
    WriteFile(path, bytes);
    return path;
  }
};

TEST_F(DesktopPrint, ThreeFilesInReverseOrderComeOutLastFirstAndEmptyTheList) {
  WriteSettings("[general]\nprinter=Text,TEXT," + text_out_ + ",y\n[fonts]\nText=Text Cell,10\n");
  Start();
  ASSERT_EQ(context_.print_settings.current_printer.reverse_order, 1);
  ASSERT_EQ(context_.print_settings.options.clear_after, 1);
  Select(File("first.txt", "alpha line\n"));
  Select(File("second.txt", "beta line\n"));
  Select(File("third.txt", "gamma line\n"));
  PressPrint();
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  std::string out = ReadFile(text_out_);
  std::size_t first = out.find("alpha line");
  std::size_t second = out.find("beta line");
  std::size_t third = out.find("gamma line");
  ASSERT_NE(first, std::string::npos) << out;
  ASSERT_NE(second, std::string::npos) << out;
  ASSERT_NE(third, std::string::npos) << out;
  EXPECT_LT(third, second);
  EXPECT_LT(second, first);
  EXPECT_TRUE(SelectionEntries().empty());
  EXPECT_FALSE(window_->IsItemEnabled(kPrintButton));
  EXPECT_EQ(window_->GetTitle(), "Listwright");
}

TEST_F(DesktopPrint, APdfPrintersFileHoldsTheListing) {
  Start();
  UsePdfPrinter();
  const std::string source = File("main.c", "int main(void)\n{\n  return 0;\n}\n");
  Select(source);
  PressPrint();
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_EQ(FolderEntries(pdf_folder_), std::vector<std::string>{"main.c.pdf"});
  std::string text = RunTool("pdftotext -layout " + Quote(pdf_folder_ + "/main.c.pdf") + " -");
  EXPECT_NE(text.find("1 int main(void)"), std::string::npos) << text;
  EXPECT_NE(text.find("3   return 0;"), std::string::npos) << text;
  // The header names the file (in the case the engine gives it).
  std::string folded = text;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(folded.find("/main.c "), std::string::npos) << text;
}

// The lock of the main window during a run, the progress window that
// Escape cannot hide, and Cancel, by its button or by the window's close:
// the document is dropped, the entry stays, and the window comes back whole.
class CancelledPrint : public DesktopPrint, public ::testing::WithParamInterface<bool> {
 protected:
  bool ByClose() const { return GetParam(); }
};

TEST_P(CancelledPrint, ACancelDuringALongHexDumpLeavesNothingAndGivesTheWindowBack) {
  Start();
  UsePdfPrinter();
  ListingAttributes hex;
  SetDefaultAttributes(hex);
  hex.flags |= ATTR_HEX_DUMP;
  StoreTypeAttributes(context_.sink, context_.type_attributes, ".bin", hex);
  std::vector<std::string> attribute_calls;
  subsystems_.edit_type_attributes = [&](ui::Window&) {
    attribute_calls.push_back("type attributes");
  };
  // The type boxes in use, so that the run must lock them too.
  context_.browser.filter.show_all = 0;
  subsystems_.EnableTypeBoxes(*window_, true);
  ASSERT_TRUE(window_->IsItemEnabled(kTypeBoxGroup));
  // 4,000 pages of 60 lines of 16 bytes, give or take the page headers.
  const std::string big = File("big.bin", std::string(4000 * 60 * 16, 'x'));
  Select(big);

  struct Seen {
    std::string title, printer, file, status, page;
    bool menus_off = false, lists_off = false, close_refused = false;
    bool survives_escape = false, main_alive = false;
    bool main_active = false, type_boxes_off = false;
    std::size_t beeps = 0;
  } seen;
  std::chrono::steady_clock::time_point cancelled_at;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    ui::qt::DialogWidget* progress = ProgressWindow();
    if (!progress) return;
    ui::Window& window = progress->window();
    const std::string page = window.GetItemText(kProgressPage);
    if (page.rfind("Printing page ", 0) != 0 || std::stoi(page.substr(14)) < 20) return;
    watch.stop();
    seen.title = window_->GetTitle();
    seen.printer = window.GetItemText(kProgressPrinter);
    seen.file = window.GetItemText(kProgressFile);
    seen.status = window.GetItemText(kProgressStatus);
    seen.menus_off = MenusEnabled(false);
    seen.lists_off = ListsEnabled(false);
    seen.type_boxes_off = !window_->IsItemEnabled(kTypeBoxGroup);
    // The three buttons only beep.
    for (int id : {kSelectButton, kUnselectButton, kPrintButton}) {
      window_->EnableItem(id, true);
      Click(*window_, id);
    }
    seen.beeps = sink.beeps.size();
    // The keys and the close that would end or reenter the program, with
    // the main window active so that its keys would count.
    Top(*window_)->activateWindow();
    seen.main_active = QTest::qWaitForWindowActive(Top(*window_), 1000);
    QTest::keyClick(Top(*window_), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(Top(*window_), Qt::Key_T, Qt::ControlModifier);
    Top(*window_)->close();
    seen.close_refused = Top(*window_)->isVisible();
    Key(window, Qt::Key_Escape);
    seen.survives_escape = progress->isVisible();
    seen.main_alive = context_.main_window.main_window == window_;
    cancelled_at = std::chrono::steady_clock::now();
    if (ByClose()) {
      progress->close();
    } else {
      Click(window, kProgressCancel);
    }
  });
  watch.start();
  PressPrint();
  const auto ended = std::chrono::steady_clock::now();

  EXPECT_EQ(seen.title, "Listwright - big.bin");
  EXPECT_EQ(seen.printer, "PDF Printer on " + pdf_folder_);
  EXPECT_NE(seen.file.find("big.bin"), std::string::npos) << seen.file;
  EXPECT_EQ(seen.status.substr(0, seen.status.find('\n')), "Line numbers on, Page headers on");
  EXPECT_TRUE(seen.menus_off);
  EXPECT_TRUE(seen.lists_off);
  EXPECT_TRUE(seen.type_boxes_off);
  EXPECT_EQ(seen.beeps, 3u);
  EXPECT_TRUE(seen.close_refused);
  EXPECT_TRUE(seen.survives_escape);
  EXPECT_TRUE(seen.main_alive);
  EXPECT_TRUE(seen.main_active);
  EXPECT_TRUE(attribute_calls.empty());
  EXPECT_LT(ended - cancelled_at, std::chrono::milliseconds(500));

  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_TRUE(FolderEntries(pdf_folder_).empty()) << FolderEntries(pdf_folder_).front();
  EXPECT_EQ(SelectionEntries(), std::vector<std::string>{big});
  EXPECT_EQ(window_->GetTitle(), "Listwright");
  EXPECT_TRUE(MenusEnabled(true));
  EXPECT_TRUE(ListsEnabled(true));
  EXPECT_TRUE(window_->IsItemEnabled(kTypeBoxGroup));
  // With the run over, the same key reaches its command again.
  Top(*window_)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Top(*window_)));
  QTest::keyClick(Top(*window_), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(attribute_calls, std::vector<std::string>{"type attributes"});
}

INSTANTIATE_TEST_SUITE_P(ButtonOrClose, CancelledPrint, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "WindowClose" : "CancelButton";
                         });

TEST_F(DesktopPrint, TheHourglassShowsFromPrintUntilTheProgressWindow) {
  Start();
  Select(File("a.txt", "alpha\n"));
  PressPrint();
  EXPECT_EQ(events, (std::vector<std::string>{"wait", "end wait (progress shown)"}));
}

// No printer: Print opens Printer Setup without the hourglass; cancelled,
// the run cannot find the printer and does not start.
TEST_F(DesktopPrint, WithoutAPrinterPrintOpensPrinterSetup) {
  WriteWinIni("[PrinterPorts]\nText=TEXT," + text_out_ + "\n");
  Start();
  ASSERT_FALSE(HasPrinter(context_.print_settings.current_printer));
  Select(File("a.txt", "alpha\n"));
  std::string caption;
  InDialog([&](ui::Window& dialog) {
    caption = dialog.GetTitle();
    Click(dialog, kIdCancel);
  });
  PressPrint();
  EXPECT_EQ(caption, "Printer Setup");
  EXPECT_EQ(sink.texts(), (std::vector<std::string>{"Cannot obtain printer\ninformation context",
                                                    "Cannot obtain printer\ndevice context"}));
  EXPECT_EQ(events, (std::vector<std::string>{"wait", "end wait", "wait", "end wait"}));
  EXPECT_EQ(SelectionEntries().size(), 1u);
  EXPECT_FALSE(fs::exists(text_out_));
}

// No font: Print opens the font dialog; cancelled, the run ends without a
// word. Chosen there, the run prints in it.
TEST_F(DesktopPrint, WithoutAFontPrintOpensTheFontDialog) {
  WriteSettings("");
  Start();
  Select(File("a.txt", "alpha\n"));
  InDialog([&](ui::Window& dialog) { Click(dialog, kIdCancel); });
  PressPrint();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_FALSE(fs::exists(text_out_));

  InDialog([&](ui::Window& dialog) {
    EXPECT_EQ(dialog.GetItemText(kFontPrinter), "Text on " + text_out_);
    PickComboRow(dialog, kFontFaceBox, 0);
    Click(dialog, kIdOk);
  });
  PressPrint();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_NE(ReadFile(text_out_).find("alpha"), std::string::npos);
}

// With no font saved, the font dialog that the first Print opens has the
// printer's first face at 10 points chosen: OK alone prints and saves it.
TEST_F(DesktopPrint, TheFirstPrintNeedsOnlyOkInTheFontDialog) {
  WriteSettings("");
  Start();
  Select(File("a.txt", "alpha\n"));
  std::string face, size;
  InDialog([&](ui::Window& dialog) {
    face = dialog.GetItemText(kFontFaceBox);
    size = dialog.GetItemText(kFontSizeBox);
    Click(dialog, kIdOk);
  });
  PressPrint();
  EXPECT_EQ(face, "Text Cell");
  EXPECT_EQ(size, "10");
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  EXPECT_NE(ReadFile(text_out_).find("alpha"), std::string::npos);
  EXPECT_NE(Settings().find("[fonts]\nText=Text Cell,10\n"), std::string::npos) << Settings();
}

// After a print to the PDF printer the title bar tells how many listings
// went where, the home folder shown as ~; a listing that failed is not
// counted, and a print on another printer tells nothing.
TEST_F(DesktopPrint, TheTitleTellsWhereThePdfPrintWent) {
  ScopedEnvironment home("HOME", folder_.path().string());
  Start();
  UsePdfPrinter();
  Select(File("a.c", "int a;\n"));
  PressPrint();
  EXPECT_EQ(window_->GetTitle(), "Listwright - 1 listing in ~/Listings");
  Select(File("b.c", "int b;\n"));
  Select(folder_.file("missing.c"));
  Select(File("c.c", "int c;\n"));
  PressPrint();
  EXPECT_EQ(window_->GetTitle(), "Listwright - 2 listings in ~/Listings");
  EXPECT_EQ(sink.texts(), std::vector<std::string>{"Cannot open " + folder_.file("missing.c")});
  EXPECT_TRUE(window_->IsMenuItemEnabled(kCmdOpenOutputFolder));

  context_.print_settings.current_printer = {"Text", "TEXT", text_out_, 0};
  context_.print_settings.font.font_checked = 0;
  window_->SetTitle("Listwright");
  Select(File("d.c", "int d;\n"));
  PressPrint();
  EXPECT_NE(ReadFile(text_out_).find("int d;"), std::string::npos) << sink.texts().back();
  EXPECT_EQ(window_->GetTitle(), "Listwright");
  EXPECT_FALSE(window_->IsMenuItemEnabled(kCmdOpenOutputFolder));
}

// The PDF set-up's folder counts, though the printer choice saved before it
// (Printer Setup cancelled after the set-up) still names the old one: the
// title names the folder the listing went to.
TEST_F(DesktopPrint, TheTitleNamesTheFolderThePdfSetUpChose) {
  ScopedEnvironment home("HOME", folder_.path().string());
  const std::string chosen = folder_.file("Chosen");
  ASSERT_TRUE(device::SavePdfDeviceSettings(files_, "PDF Printer", device::DefaultPdfPageSettings(),
                                            chosen));
  Start();
  UsePdfPrinter();
  Select(File("a.c", "int a;\n"));
  PressPrint();
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  EXPECT_EQ(FolderEntries(chosen), std::vector<std::string>{"a.c.pdf"});
  EXPECT_EQ(window_->GetTitle(), "Listwright - 1 listing in ~/Chosen");
}

// At the start after a PDF set-up chose a new folder in a Printer Setup that
// was then cancelled, the saved printer choice still names the old folder:
// the font dialog and the progress window name the folder the listings go
// to.
TEST_F(DesktopPrint, ThePrinterIsShownOnTheFolderThePdfSetUpChose) {
  const std::string chosen = folder_.file("Chosen");
  WriteSettings("[general]\nprinter=PDF Printer,PDF," + pdf_folder_ +
                ",n\n[fonts]\nPDF Printer=Courier,10\n");
  ASSERT_TRUE(device::SavePdfDeviceSettings(files_, "PDF Printer", device::DefaultPdfPageSettings(),
                                            chosen));
  Start();
  std::string font_printer;
  InDialog([&](ui::Window& dialog) {
    font_printer = dialog.GetItemText(kFontPrinter);
    Click(dialog, kIdCancel);
  });
  ChooseMenuItem(*window_, kCmdFont);
  EXPECT_EQ(font_printer, "PDF Printer on " + chosen);

  // Read at the run's first pump of events.
  std::string progress_printer;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    ui::qt::DialogWidget* progress = ProgressWindow();
    if (!progress) return;
    progress_printer = progress->window().GetItemText(kProgressPrinter);
    watch.stop();
  });
  watch.start();
  std::string lines;
  for (int i = 0; i < 200; ++i) lines += "line " + std::to_string(i) + "\n";
  Select(File("long.txt", lines));
  PressPrint();
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  EXPECT_EQ(progress_printer, "PDF Printer on " + chosen);
  EXPECT_EQ(FolderEntries(chosen), std::vector<std::string>{"long.txt.pdf"});
}

// A PDF set-up of Letter, landscape and a new folder, made through Printer
// Setup: the next listing lands in that folder on a landscape Letter page.
TEST_F(DesktopPrint, APdfSetUpSendsTheNextListingToItsFolderOnItsPage) {
  Start();
  const std::string chosen = folder_.file("Letters");
  InDialog([&](ui::Window& setup) {
    ui::ListControl& list = setup.list(kPrinterList);
    int row = -1;
    for (int i = 0; i < list.GetCount(); ++i) {
      std::string text;
      text = list.GetText(i).value_or("");
      if (text == "PDF Printer on " + pdf_folder_) row = i;
    }
    ASSERT_GE(row, 0);
    ClickRow(setup, kPrinterList, row);
    InDialog([&](ui::Window& pdf) {
      PickComboRow(pdf, kPdfPaper, 1);
      Click(pdf, kPdfLandscape);
      TypeInto(pdf, kPdfFolder, chosen);
      Click(pdf, kIdOk);
    });
    Click(setup, kPrinterDriverSetup);
    Click(setup, kIdOk);
  });
  ChooseMenuItem(*window_, kCmdPrinterSetup);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(context_.print_settings.current_printer.device_name, "PDF Printer");

  Select(File("notes.txt", "one\ntwo\n"));
  PressPrint();
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_EQ(FolderEntries(chosen), std::vector<std::string>{"notes.txt.pdf"});
  std::string info = RunTool("pdfinfo " + Quote(chosen + "/notes.txt.pdf"));
  EXPECT_NE(info.find("Page size:       792 x 612 pts"), std::string::npos) << info;
  EXPECT_TRUE(FolderEntries(pdf_folder_).empty());
}

TEST_F(DesktopPrint, EachPrinterMenuItemOpensItsDialog) {
  Start();
  const std::pair<int, const char*> items[] = {{kCmdOptions, "Miscellaneous options"},
                                               {kCmdFont, "Font to use for printing"},
                                               {kCmdMargins, "Page margins"},
                                               {kCmdPrinterSetup, "Printer Setup"}};
  for (const auto& [id, caption] : items) {
    std::string shown;
    InDialog([&](ui::Window& dialog) {
      shown = dialog.GetTitle();
      Click(dialog, kIdCancel);
    });
    ChooseMenuItem(*window_, id);
    EXPECT_EQ(shown, caption) << id;
  }
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace lw::testing
