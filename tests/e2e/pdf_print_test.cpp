// Listings printed through the print run to the PDF printer of a WIN.INI
// file, read back with the poppler tools.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>

#include "listing/highlight_fake_lexer.h"
#include "listing/print_host.h"
#include "listing/print_run.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/device/pdf/pdf_driver.h"
#include "printer/configured_printer_services.h"
#include "printer/current_printer.h"
#include "shell/settings_fixture.h"
#include "support/recording_sink.h"
#include "support/run_tool.h"

namespace lw {
namespace {

using testing::Quote;
using testing::RunTool;
using testing::ScopedEnvironment;
using testing::SettingsTest;
using testing::WriteFile;

// Returns the rest of the line after the field's colon and blanks, or "" when pdfinfo does not
// list the field: "Pages:   3" gives "3". The field goes into the pattern as it is, so regex
// characters in it would count as such.
std::string Info(const std::string& pdf, const std::string& field) {
  std::smatch match;
  // Kept in a variable because the match holds iterators into this string.
  std::string info = RunTool("pdfinfo " + Quote(pdf));
  if (!std::regex_search(info, match, std::regex(field + ":\\s+([^\\n]*)"))) return "";
  return match[1];
}

// pdftotext ends each page with a form feed, so the text is cut at those and anything after the
// last one is dropped: "a\fb\f" gives {"a", "b"}.
std::vector<std::string> Pages(const std::string& pdf) {
  std::string text = RunTool("pdftotext -layout " + Quote(pdf) + " -");
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1) {
    pages.push_back(text.substr(start, ff - start));
  }
  return pages;
}

// A selection held in memory: the paths are the entries, and their positions are the indexes the
// print run uses.
class Selection final : public SelectionSource {
 public:
  explicit Selection(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  void ClearHighlight() override {}
  int Count() const override { return static_cast<int>(paths_.size()); }
  // The index is not checked; it must be from 0 to Count() - 1.
  int GetText(int index, std::string& text) const override {
    text = paths_[static_cast<std::size_t>(index)];
    return 1;
  }
  std::uint32_t GetOverrideTag(int) const override { return 0; }
  // Erasing moves the later entries down by one, so their indexes change and Count() falls.
  void RemoveEntry(int index) override { paths_.erase(paths_.begin() + index); }

 private:
  std::vector<std::string> paths_;
};

// Answers both lookups alike, whatever the type or tag: the defaults with the highlight attribute
// replaced.
class DefaultAttributes final : public AttributesSource {
 public:
  explicit DefaultAttributes(std::int16_t highlight) : highlight_(highlight) {}
  void LookupTypeAttributes(const std::string&, ListingAttributes& attributes) override {
    SetDefaultAttributes(attributes);
    // Set after the defaults, which could otherwise overwrite it.
    attributes.highlight = highlight_;
  }
  void GetFileOverride(std::uint16_t, ListingAttributes& attributes) override {
    SetDefaultAttributes(attributes);
    attributes.highlight = highlight_;
  }

 private:
  std::int16_t highlight_;
};

// Presses Cancel at the first page end.
class CancellingHost final : public QuietPrintHost {
 public:
  // Keeps the callback for PumpMessages, which is where the cancel takes place.
  int CreateProgressWindow(std::function<void()> cancel) override {
    cancel_ = std::move(cancel);
    return 1;
  }
  void PumpMessages() override {
    // The exchange empties cancel_ before the callback runs, so it fires once even if the callback
    // pumps messages again; later calls find it empty.
    if (cancel_) std::exchange(cancel_, nullptr)();
  }

 private:
  std::function<void()> cancel_;
};

// Tests write their settings and set highlight_ or syntax_ first, then call Print, which reads
// them at that moment. The constructor does not create output_; that is left to the run.
class PdfPrintTest : public SettingsTest {
 protected:
  PdfPrintTest() {
    device::RegisterBuiltInDrivers(drivers_, files_);
    WriteFile(folder_.file("win.ini"), "[windows]\ndevice=PDF Printer,PDF," + output_ +
                                           "\n[PrinterPorts]\nPDF Printer=PDF," + output_ + "\n");
    std::filesystem::create_directories(folder_.file("src"));
    device::SavePdfDeviceSettings(
        files_, "PDF Printer",
        {device::PaperSize::kLetter, device::Orientation::kPortrait, 360, {}});
  }

  // A source of `lines` numbered lines (CR LF ends, as the listing engine reads lines).
  std::string Source(const std::string& name, int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + " of " + name + "\r\n";
    std::string path = folder_.file("src/" + name);
    WriteFile(path, text);
    return path;
  }

  // The printer setting is loaded on each call, so a test can rewrite the settings between two
  // runs.
  void Print(std::vector<std::string> paths, PrintHost& host) {
    PrintSettings settings;
    LoadCurrentPrinter(files_, settings.current_printer);
    Selection selection(std::move(paths));
    DefaultAttributes attributes(highlight_);
    DeviceFaceTable faces;
    ConfiguredPrinterServices printer(sink_, drivers_, faces, files_);
    LocalHeap heap;
    PrintSelection({.host = host,
                    .selection = selection,
                    .printer = printer,
                    .attributes = attributes,
                    .settings = settings,
                    .heap = heap,
                    .sink = sink_,
                    .drivers = drivers_,
                    .syntax = syntax_});
  }
  void Print(std::vector<std::string> paths) {
    QuietPrintHost host;
    Print(std::move(paths), host);
  }

  std::vector<std::string> OutputEntries() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a folder that does not exist yields no entries instead of an exception,
    // which the tests that expect no output rely on.
    for (const auto& entry : std::filesystem::directory_iterator(output_, error)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Every PDF a test leaves passes qpdf --check.
  void TearDown() override {
    // Only files still in output_ are seen, so a test that moves its PDFs away has to check them
    // itself.
    for (const std::string& name : OutputEntries()) {
      if (name.ends_with(".pdf")) {
        EXPECT_TRUE(testing::PassesQpdfCheck(output_ + "/" + name)) << name;
      }
    }
  }

  std::string output_ = folder_.file("Listings");
  std::int16_t highlight_ = 1;  // the attribute every file gets
  SyntaxLexer syntax_;
  ScopedEnvironment win_ini_{"LISTWRIGHT_WIN_INI", folder_.file("win.ini")};
  testing::RecordingSink sink_;
  device::DriverRegistry drivers_;
};

TEST_F(PdfPrintTest, ListingLandsAsOnePdfPerFile) {
  WriteSettings("[fonts]\nPDF Printer=DejaVu Sans Mono,10\n");
  // 150 lines need more than one page, while the short second file shows that each source gets its
  // own document.
  Print({Source("main.c", 150), Source("util.h", 3)});
  EXPECT_TRUE(sink_.messages.empty());
  ASSERT_EQ(OutputEntries(), (std::vector<std::string>{"main.c.pdf", "util.h.pdf"}));

  std::string pdf = output_ + "/main.c.pdf";
  std::vector<std::string> pages = Pages(pdf);
  // Fatal, because front() and back() below need a page to look at.
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(Info(pdf, "Pages"), std::to_string(pages.size()));
  // Letter is 8.5 by 11 inches; at 72 points to the inch that is 612 by 792.
  EXPECT_EQ(Info(pdf, "Page size"), "612 x 792 pts (letter)");
  EXPECT_EQ(Info(pdf, "Title"), "MOX - /.../src/main.c");
  EXPECT_NE(pages.front().find("1 line 1 of main.c"), std::string::npos);
  EXPECT_NE(pages.back().find("150 line 150 of main.c"), std::string::npos);
  std::string fonts = RunTool("pdffonts " + Quote(pdf));
  // The dot does not match a line end, so the type and the "yes" must stand in the font's own row.
  EXPECT_TRUE(std::regex_search(fonts, std::regex("DejaVuSansMono\\S*\\s+TrueType\\s.*yes")))
      << fonts;
}

TEST_F(PdfPrintTest, ReverseOrderPrintsPagesLastToFirst) {
  // The last field of the printer entry, y here, asks for reverse order.
  WriteSettings("[general]\nprinter=PDF Printer,PDF," + output_ +
                ",y\n[fonts]\nPDF Printer=Courier,10\n");
  Print({Source("main.c", 150)});
  std::vector<std::string> pages = Pages(output_ + "/main.c.pdf");
  ASSERT_GE(pages.size(), 2u);
  EXPECT_NE(pages.front().find("150 line 150 of main.c"), std::string::npos);
  EXPECT_NE(pages.back().find("1 line 1 of main.c"), std::string::npos);
}

TEST_F(PdfPrintTest, CancelledRunLeavesNoFile) {
  WriteSettings("[fonts]\nPDF Printer=Courier,10\n");
  CancellingHost host;
  Print({Source("main.c", 300)}, host);
  // OutputEntries lists names of any kind, so a partial file left under another name would fail
  // this too.
  EXPECT_TRUE(OutputEntries().empty());
}

// A folder that cannot be made (its parent is a regular file, which stops
// root too) fails the document at its start.
TEST_F(PdfPrintTest, UnwritableFolderLeavesNoFileAndSaysSo) {
  std::string blocker = folder_.file("blocker");
  WriteFile(blocker, "not a folder");
  // This entry names a folder below a regular file, and the run uses it in place of the folder
  // from WIN.INI.
  WriteSettings("[general]\nprinter=PDF Printer,PDF," + blocker +
                "/Listings,n\n[fonts]\nPDF Printer=Courier,10\n");
  Print({Source("main.c", 10)});
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{"Print failed"});
  EXPECT_FALSE(std::filesystem::exists(blocker + "/Listings"));
  EXPECT_EQ(testing::ReadFile(blocker), "not a folder");
}

TEST_F(PdfPrintTest, FullDiskLeavesNoFile) {
  WriteSettings("[fonts]\nPDF Printer=DejaVu Sans Mono,10\n");
  // Written before the limit is lowered, since the limit holds for the whole process and would
  // apply to this file too.
  std::string source = Source("main.c", 300);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
  // the write to fail with an error, much as on a full disk.
  auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit limit = saved;
  // Only the soft limit is lowered, so that it can be raised again without privileges. The run
  // must write more than 20 * 1024 = 20480 bytes for the limit to take effect.
  limit.rlim_cur = 20 * 1024;
  setrlimit(RLIMIT_FSIZE, &limit);
  Print({source});
  // Restored before the check, so that a failure report is not itself cut off by the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_TRUE(OutputEntries().empty());
}

// Highlighting changes faces, never text: a C listing extracts to exactly
// the text it has without highlighting, and draws in the face's regular,
// bold and italic variants (characters another face draws, too).
TEST_F(PdfPrintTest, HighlightingDrawsTheFacesVariantsAndKeepsTheText) {
  syntax_ = testing::FakeLexer();
  const std::string path = folder_.file("src/main.c");
  // The sample has a comment that spans lines, characters outside ASCII, a tab, and a line long
  // enough to wrap, which are places where a change of face could disturb the text.
  WriteFile(path,
            "#include <stdio.h>\n"
            "/* A comment over\n"
            "   two lines: caf\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 */\n"
            "int main(void) {\n"
            "\tchar c = 'x';  // a line comment that runs on past the right edge of the page, "
            "where it wraps\n"
            "\treturn printf(\"%d\\n\", 42);\n"
            "}\n");
  struct Case {
    const char* face;
    std::vector<std::string> fonts;
  };
  // The regular variant must come first: the check of the plain listing expects fonts.front() and
  // none of the others.
  const Case cases[] = {
      {"Courier", {"Courier", "Courier-Bold", "Courier-Oblique"}},
      {"DejaVu Sans Mono", {"DejaVuSansMono", "DejaVuSansMono-Bold", "DejaVuSansMono-Oblique"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    WriteSettings(std::string("[fonts]\nPDF Printer=") + c.face + ",10\n");
    std::map<int, std::string> pdfs;
    for (const std::int16_t highlight : {1, 0}) {
      highlight_ = highlight;
      Print({path});
      pdfs[highlight] = folder_.file(std::to_string(highlight) + ".pdf");
      // Both runs write the same main.c.pdf, so the first result is moved away before the second
      // run. For the next face the rename replaces the earlier copies.
      std::filesystem::rename(output_ + "/main.c.pdf", pdfs[highlight]);
      EXPECT_TRUE(testing::PassesQpdfCheck(pdfs[highlight]));
    }
    EXPECT_TRUE(sink_.messages.empty());
    // The three modes put the text together in different ways, so a shift in position or drawing
    // order that one hides can show in another.
    for (const char* mode : {"-layout", "-raw", ""}) {
      const std::string text =
          RunTool(std::string("pdftotext ") + mode + " " + Quote(pdfs[1]) + " -");
      // Guards against two empty texts passing as equal.
      EXPECT_NE(text.find("printf"), std::string::npos) << mode;
      EXPECT_EQ(text, RunTool(std::string("pdftotext ") + mode + " " + Quote(pdfs[0]) + " -"))
          << mode;
    }
    const std::string fonts = RunTool("pdffonts " + Quote(pdfs[1]));
    const std::string plain_fonts = RunTool("pdffonts " + Quote(pdfs[0]));
    for (const std::string& font : c.fonts) {
      // A font's row may begin with a subset tag of six capitals and a plus sign. The line break
      // before and the blank after keep "Courier" from matching "Courier-Bold".
      const std::regex named("\n([A-Z]{6}\\+)?" + font + " ");
      EXPECT_TRUE(std::regex_search(fonts, named)) << font << "\n" << fonts;
      EXPECT_EQ(std::regex_search(plain_fonts, named), font == c.fonts.front()) << font << "\n"
                                                                                << plain_fonts;
    }
  }
}

}  // namespace
}  // namespace lw
