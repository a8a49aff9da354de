// What the attribute dialogs set reaches the paper: the user sets a line
// range or a hex dump for one selected file, or changes a file type, and
// the listings printed to the PDF printer of a WIN.INI file (read back with
// pdftotext) show it.
#include <filesystem>
#include <string>
#include <vector>

#include "attributes/attribute_dialog_fixture.h"
#include "browser/selection_list_source.h"
#include "listing/print_host.h"
#include "listing/print_run.h"
#include "listing/table_attributes.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "printer/configured_printer_services.h"
#include "printer/current_printer.h"
#include "support/run_tool.h"

namespace lw::testing {
namespace {

// The PDF printer's port is the folder output_, so each listing lands there as a file. The members
// output_ and win_ini_ are initialized before the constructor body, which therefore can already
// write output_ into win.ini.
class AttributeDialogsPrint : public AttributeDialogTest {
 protected:
  AttributeDialogsPrint() {
    device::RegisterBuiltInDrivers(context_.drivers, context_.files);
    WriteFile(folder_.file("win.ini"), "[windows]\ndevice=PDF Printer,PDF," + output_ +
                                           "\n[PrinterPorts]\nPDF Printer=PDF," + output_ + "\n");
    std::filesystem::create_directories(folder_.file("src"));
    device::SavePdfDeviceSettings(
        files_, "PDF Printer",
        {device::PaperSize::kLetter, device::Orientation::kPortrait, 360, {}});
    WriteSettings("[fonts]\nPDF Printer=Courier,10\n");
  }

  std::string Source(const std::string& name, int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + " of " + name + "\n";
    std::string path = folder_.file("src/" + name);
    WriteFile(path, text);
    return path;
  }

  // Reads the current printer anew and hands the same context_.file_attributes to the selection
  // and to the attribute table, so both work from one set of per-file settings.
  void PrintSelection() {
    PrintSettings settings;
    LoadCurrentPrinter(files_, settings.current_printer);
    QuietPrintHost host;
    SelectionListSource selection(*main_, context_.sink, context_.browser.selection,
                                  context_.file_attributes);
    TableAttributes attributes(context_.type_attributes, context_.file_attributes);
    DeviceFaceTable faces;
    ConfiguredPrinterServices printer(context_.sink, context_.drivers, faces, files_);
    // The lw:: is needed: without it the name finds this method, which takes no arguments.
    lw::PrintSelection({host, selection, printer, attributes, settings, context_.heap,
                        context_.sink, context_.drivers});
  }

  // The text of the listing of `name`, its pages one after the other.
  std::string Printed(const std::string& name) {
    // A missing PDF is only a soft failure here; the caller's text checks then run on what
    // pdftotext gives.
    std::string pdf = output_ + "/" + name + ".pdf";
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    return RunTool("pdftotext -layout " + Quote(pdf) + " -");
  }

  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  std::string output_ = folder_.file("Listings");
  ScopedEnvironment win_ini_{"LISTWRIGHT_WIN_INI", folder_.file("win.ini")};
};

// util.c is left untouched, to show that the settings of the other two files do not spill over.
TEST_F(AttributeDialogsPrint, AFilesLineRangeAndHexDumpArePrinted) {
  AddEntry(Source("main.c", 30));
  AddEntry(Source("util.c", 5));
  std::string data = folder_.file("src/data.txt");
  WriteFile(data, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz\n");
  AddEntry(data);

  SelectRows({0});
  {
    // The step is queued before the key that opens the dialog.
    ModalSteps steps;
    steps.Then([](ui::Window& d) {
      Click(d, kFileAttrWholeFile);
      TypeInto(d, kFileAttrStart, "10");
      TypeInto(d, kFileAttrEnd, "12");
      Key(d, Qt::Key_Return);
    });
    MenuKey(Qt::Key_S);
  }
  {
    // This dialog is opened by a double click and left with OK, the first by a menu key and left
    // with Return, so both ways are covered.
    ModalSteps steps;
    steps.Then([](ui::Window& d) {
      Click(d, kFileAttrHexDump);
      Click(d, kFileAttrWholeFile);
      TypeInto(d, kFileAttrStart, "x10");
      Click(d, kIdOk);
    });
    DoubleClickRow(2);
  }
  PrintSelection();
  // The streamed text is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(sink_.messages.empty()) << sink_.texts().front();

  std::string main_c = Printed("main.c");
  EXPECT_TRUE(Has(main_c, "10 line 10 of main.c")) << main_c;
  EXPECT_TRUE(Has(main_c, "12 line 12 of main.c"));
  EXPECT_FALSE(Has(main_c, "line 9 of main.c"));
  EXPECT_FALSE(Has(main_c, "line 13 of main.c"));

  std::string util_c = Printed("util.c");
  EXPECT_TRUE(Has(util_c, "1 line 1 of util.c"));
  EXPECT_TRUE(Has(util_c, "5 line 5 of util.c"));

  // The dump starts at address x10: the bytes from 'Q' on.
  std::string dump = Printed("data.txt");
  EXPECT_TRUE(Has(dump, "000010: 51 52 53 54")) << dump;
  // Address x10 is 16, and 'A' (x41) plus 16 is 'Q' (x51). A row holds 16 bytes: the ten letters Q
  // to Z and the six digits 0 to 5.
  EXPECT_TRUE(Has(dump, "|QRSTUVWXYZ012345|")) << dump;
  EXPECT_FALSE(Has(dump, "000000:")) << dump;
  EXPECT_FALSE(Has(dump, "line")) << dump;
}

// UTIL.C checks that the type .c matches regardless of case; notes.txt keeps the defaults for
// comparison.
TEST_F(AttributeDialogsPrint, ATypeChangeReachesEveryFileOfTheType) {
  AddEntry(Source("main.c", 3));
  AddEntry(Source("UTIL.C", 3));
  AddEntry(Source("notes.txt", 3));
  sink_.answers = {MessageAnswer::kOk};  // message 9: .c has no entry yet
  {
    ModalSteps steps;
    steps.Then([](ui::Window& d) {
      TypeInto(d, kTypeAttrTypeBox, ".c");
      Key(d, Qt::Key_Return);
      // Line numbers and page headers are on by default, as notes.txt shows below, so one click
      // turns each off.
      Click(d, kTypeAttrLineNumbers);
      Click(d, kTypeAttrPageHeaders);
      Click(d, kTypeAttrUse);
      Click(d, kIdClose);
    });
    MenuKey(Qt::Key_T);
  }
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{"No formatting defined\nfor file type '.c'"});
  // Without this the check after printing would trip over the message already expected above.
  sink_.clear();
  PrintSelection();
  EXPECT_TRUE(sink_.messages.empty()) << sink_.texts().front();

  // No line numbers and no page header for either .c file.
  for (const char* name : {"main.c", "UTIL.C"}) {
    std::string text = Printed(name);
    EXPECT_TRUE(Has(text, std::string("line 1 of ") + name)) << text;
    EXPECT_FALSE(Has(text, std::string("1 line 1 of ") + name)) << text;
    EXPECT_FALSE(Has(text, "Page")) << text;
    EXPECT_FALSE(Has(text, "Printed")) << text;
  }
  std::string notes = Printed("notes.txt");
  EXPECT_TRUE(Has(notes, "1 line 1 of notes.txt")) << notes;
  // Finding "Page" here shows that the check for its absence above can fail.
  EXPECT_TRUE(Has(notes, "Page")) << notes;
}

}  // namespace
}  // namespace lw::testing
