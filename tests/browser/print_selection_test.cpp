// Files picked in the main window and printed from its selection list
// through the print run to the PDF printer of a WIN.INI file, read back
// with pdftotext: the name's raw bytes are what is opened.
#include <filesystem>

#include "attributes/listing_attributes.h"
#include "browser/selection_list_source.h"
#include "browser_fixture.h"
#include "common/control_ids.h"
#include "listing/attributes_source.h"
#include "listing/print_host.h"
#include "listing/print_run.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "printer/configured_printer_services.h"
#include "printer/current_printer.h"
#include "support/run_tool.h"

namespace lw::browser_test {
namespace {

namespace fs = std::filesystem;

class DefaultAttributes final : public AttributesSource {
 public:
  void LookupTypeAttributes(const std::string&, ListingAttributes& attributes) override {
    SetDefaultAttributes(attributes);
  }
  void GetFileOverride(std::uint16_t, ListingAttributes& attributes) override {
    SetDefaultAttributes(attributes);
  }
};

class PrintFromTheBrowser : public BrowserTest {
 protected:
  PrintFromTheBrowser() {
    device::RegisterBuiltInDrivers(context_.drivers, context_.files);
    testing::WriteFile(folder_.file("win.ini"), "[windows]\ndevice=PDF Printer,PDF," + output_ +
                                                    "\n[PrinterPorts]\nPDF Printer=PDF," + output_ +
                                                    "\n");
    device::SavePdfDeviceSettings(
        files_, "PDF Printer", {device::PaperSize::kA4, device::Orientation::kPortrait, 360, {}});
  }

  // "&Print" as the desktop program runs it, on the main window's list.
  void Print() {
    PrintSettings& settings = context_.print_settings;
    LoadCurrentPrinter(files_, settings.current_printer);
    QuietPrintHost host;
    SelectionListSource selection(window(), context_.sink, context_.browser.selection,
                                  context_.file_attributes);
    DefaultAttributes attributes;
    DeviceFaceTable faces;
    ConfiguredPrinterServices printer(context_.sink, context_.drivers, faces, files_);
    PrintSelection({host, selection, printer, attributes, settings, context_.heap, context_.sink,
                    context_.drivers});
  }

  std::vector<fs::path> Output() const {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(output_, error)) files.push_back(entry.path());
    return files;
  }

  std::string output_ = folder_.file("Listings");
  testing::ScopedEnvironment win_ini_{"LISTWRIGHT_WIN_INI", folder_.file("win.ini")};
};

TEST_F(PrintFromTheBrowser, NameThatIsNotUtf8IsPrintedByItsBytes) {
  const std::string name = "caf\xE9.c";
  Source(name, "first line of the file\r\nint second;\r\n");
  Source("cafe.c", "the other file\r\n");
  Start("", "[fonts]\nPDF Printer=Courier,10\n");

  DoubleClickEntry(kFileList, "caf\\xE9.c");
  EXPECT_EQ(ListTexts(kSelectionList), Texts{Path("caf\\xE9.c")});
  ClickRow(kSelectionList, 0);
  EXPECT_TRUE(Enabled(kUnselectButton));
  EXPECT_TRUE(window().IsMenuItemEnabled(kCmdFileAttributes));

  Print();
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  std::vector<fs::path> pdfs = Output();
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfs[0].filename().string(), name + ".pdf");
  std::string text =
      testing::RunTool("pdftotext -layout " + testing::Quote(pdfs[0].string()) + " -");
  EXPECT_NE(text.find("1 first line of the file"), std::string::npos) << text;
  EXPECT_NE(text.find("2 int second;"), std::string::npos) << text;
  EXPECT_EQ(text.find("the other file"), std::string::npos) << text;

  // Every entry was dealt with and left the list (clear_after is on by
  // default); nothing is left to print, unselect or set attributes for.
  EXPECT_TRUE(ListTexts(kSelectionList).empty());
  EXPECT_FALSE(Enabled(kPrintButton));
  EXPECT_FALSE(Enabled(kUnselectButton));
  EXPECT_FALSE(window().IsMenuItemEnabled(kCmdFileAttributes));
}

// Without clear_after the entries stay, none highlighted: the menu item
// goes gray with "&Unselect" while "&Print" stays.
TEST_F(PrintFromTheBrowser, EntriesThatStayAreNoLongerHighlighted) {
  Source("a.c", "alpha\r\n");
  Source("b.c", "beta\r\n");
  Start("", "clear_after=n\n[fonts]\nPDF Printer=Courier,10\n");
  DoubleClickEntry(kFileList, "a.c");
  DoubleClickEntry(kFileList, "b.c");
  ClickRow(kSelectionList, 0);
  ClickRow(kSelectionList, 1, Qt::ShiftModifier);

  Print();
  EXPECT_EQ(Output().size(), 2u);
  EXPECT_EQ(ListTexts(kSelectionList), (Texts{Path("a.c"), Path("b.c")}));
  EXPECT_EQ(window().list(kSelectionList).GetSelCount(), 0);
  EXPECT_FALSE(Enabled(kUnselectButton));
  EXPECT_FALSE(window().IsMenuItemEnabled(kCmdFileAttributes));
  EXPECT_TRUE(Enabled(kPrintButton));
}

}  // namespace
}  // namespace lw::browser_test
