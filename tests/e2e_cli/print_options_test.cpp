// The installed program's print options on the PDF printer: copies, page
// ranges, paper and orientation, and pages per sheet imposed by the PDF
// writer; checked in the PDF with pdfinfo, pdftotext and qpdf.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "installed_program.h"
#include "support/run_tool.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;
using ::lw::testing::Quote;
using ::lw::testing::RunTool;

// Per sheet of `pdf`: its size in whole points ("842x595") and the page
// numbers its headers show, left to right and top to bottom.
struct Sheet {
  std::string size;
  std::vector<int> pages;
};

std::vector<Sheet> Sheets(const fs::path& pdf) {
  std::vector<Sheet> sheets;
  const std::string info = RunTool("pdfinfo -f 1 -l 9999 " + Quote(pdf.string()) + " 2>/dev/null");
  const std::regex size_line(R"(Page +\d+ size: +([\d.]+) x ([\d.]+))");
  for (auto it = std::sregex_iterator(info.begin(), info.end(), size_line);
       it != std::sregex_iterator(); ++it) {
    const long width = std::lround(std::stod((*it)[1]));
    const long height = std::lround(std::stod((*it)[2]));
    sheets.push_back({std::to_string(width) + "x" + std::to_string(height), {}});
  }
  const std::string text = RunTool("pdftotext -layout " + Quote(pdf.string()) + " - 2>/dev/null");
  std::size_t start = 0;
  const std::regex header(R"(Page +(\d+))");
  for (Sheet& sheet : sheets) {
    const std::size_t end = text.find('\f', start);
    const std::string page = text.substr(start, end - start);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), header);
         it != std::sregex_iterator(); ++it) {
      sheet.pages.push_back(std::stoi((*it)[1]));
    }
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return sheets;
}

// Every sheet's page numbers, sheet by sheet.
std::vector<std::vector<int>> PagesBySheet(const std::vector<Sheet>& sheets) {
  std::vector<std::vector<int>> pages;
  for (const Sheet& sheet : sheets) pages.push_back(sheet.pages);
  return pages;
}

constexpr const char* kA4 = "595x842";
constexpr const char* kA4Across = "842x595";

class PrintOptions : public ::testing::Test {
 protected:
  PrintOptions() : env(root.path()), dir(root.path() / "files") {
    fs::create_directories(dir);
    // Ten pages, one per form feed.
    std::string text;
    for (int page = 1; page <= 10; ++page) {
      text += "text of page " + std::to_string(page) + "\n" + (page < 10 ? "\f" : "");
    }
    WriteFile(dir / "ten.c", text);
    WriteFile(dir / "three.c", "one\n\ftwo\n\fthree\n");
  }

  // Prints with `args` into one PDF; its sheets, none after a failure.
  std::vector<Sheet> Print(std::vector<std::string> args) {
    args.insert(args.begin(), {"-q", "-o", pdf.string()});
    fs::remove(pdf);
    RunResult r = RunProgram(args, env, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    if (r.status != 0) return {};
    EXPECT_TRUE(::lw::testing::PassesQpdfCheck(pdf.string()));
    return Sheets(pdf);
  }

  TempFolder root;
  Environment env;
  fs::path dir;
  fs::path pdf = root.path() / "out.pdf";
};

TEST_F(PrintOptions, PagesPerSheetImposeThePagesInReadingOrder) {
  using Pages = std::vector<std::vector<int>>;
  std::vector<Sheet> sheets = Print({"-U", "2", "ten.c"});
  ASSERT_EQ(sheets.size(), 5u);
  for (const Sheet& sheet : sheets) EXPECT_EQ(sheet.size, kA4Across);
  EXPECT_EQ(PagesBySheet(sheets), (Pages{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}));

  // Last to first, each sheet still reads left to right.
  sheets = Print({"--pages-per-sheet=2", "--reverse", "ten.c"});
  EXPECT_EQ(PagesBySheet(sheets), (Pages{{9, 10}, {7, 8}, {5, 6}, {3, 4}, {1, 2}}));

  // Four on a sheet the shape of the page, in two rows; the last sheet
  // takes what is left.
  sheets = Print({"-U", "4", "ten.c"});
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].size, kA4);
  EXPECT_EQ(PagesBySheet(sheets), (Pages{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}));
  sheets = Print({"-U", "4", "--reverse", "ten.c"});
  EXPECT_EQ(PagesBySheet(sheets), (Pages{{7, 8, 9, 10}, {3, 4, 5, 6}, {1, 2}}));

  // Landscape pages two to a sheet: one above the other on an upright sheet.
  sheets = Print({"-U", "2", "--landscape", "three.c"});
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].size, kA4);
  EXPECT_EQ(PagesBySheet(sheets), (Pages{{1, 2}, {3}}));
}

TEST_F(PrintOptions, CopiesRangesPaperAndOrientation) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::vector<int>> pages;
    const char* size;
  } cases[] = {
      {{"-n", "2", "three.c"}, {{1}, {2}, {3}, {1}, {2}, {3}}, kA4},
      {{"--pages=2-3,7,10-", "ten.c"}, {{2}, {3}, {7}, {10}}, kA4},
      // Pages count in the order printed.
      {{"--reverse", "--pages=1-2", "ten.c"}, {{10}, {9}}, kA4},
      // Selected first, then placed on sheets, then copied.
      {{"--pages=2-4", "-U", "2", "--copies=2", "ten.c"}, {{2, 3}, {4}, {2, 3}, {4}}, kA4Across},
      {{"--landscape", "three.c"}, {{1}, {2}, {3}}, kA4Across},
      {{"--landscape", "--portrait", "three.c"}, {{1}, {2}, {3}}, kA4},
      {{"--paper=letter", "three.c"}, {{1}, {2}, {3}}, "612x792"},
      {{"--paper=A3", "--landscape", "--pages=1", "three.c"}, {{1}}, "1191x842"},
      // Sides mean nothing to a PDF file.
      {{"--sides=two-sided-long-edge", "three.c"}, {{1}, {2}, {3}}, kA4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<Sheet> sheets = Print(c.args);
    EXPECT_EQ(PagesBySheet(sheets), c.pages);
    for (const Sheet& sheet : sheets) EXPECT_EQ(sheet.size, c.size);
  }
}

TEST_F(PrintOptions, EveryFileOfOnePdfStartsOnASheetOfItsOwn) {
  std::vector<Sheet> sheets = Print({"-U", "2", "three.c", "three.c"});
  EXPECT_EQ(PagesBySheet(sheets), (std::vector<std::vector<int>>{{1, 2}, {3}, {1, 2}, {3}}));
  // Each outline entry points at its file's first sheet: in qpdf's JSON
  // each page lists the entries that point at it before its position.
  const std::string json = RunTool("qpdf --json --json-key=pages " + Quote(pdf.string()));
  std::vector<int> entered;
  std::size_t from = 0;
  for (int page = 1;; ++page) {
    const std::size_t at = json.find("\"pageposfrom1\"", from);
    if (at == std::string::npos) break;
    if (json.substr(from, at - from).find("\"title\"") != std::string::npos) {
      entered.push_back(page);
    }
    from = at + 1;
  }
  EXPECT_EQ(entered, (std::vector<int>{1, 3})) << json;
}

// The PDF printer's set-up in devices.ini puts pages on sheets for every
// run; -U takes its place for one.
TEST_F(PrintOptions, ThePrintersPagesPerSheetHoldUnlessTheCommandSaysOtherwise) {
  WriteFile(fs::path(env.config_dir) / "devices.ini",
            "[PDF,PDF Printer]\npaper=A4\npages_per_sheet=2\n");
  using Pages = std::vector<std::vector<int>>;
  const fs::path out = root.path() / "folder";
  fs::create_directories(out);
  RunResult r = RunProgram({"-q", "--pdf=" + out.string(), "three.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<Sheet> sheets = Sheets(out / "three.c.pdf");
  EXPECT_EQ(PagesBySheet(sheets), (Pages{{1, 2}, {3}}));
  EXPECT_EQ(sheets[0].size, kA4Across);
  EXPECT_EQ(PagesBySheet(Print({"-U", "1", "three.c"})), (Pages{{1}, {2}, {3}}));
  EXPECT_EQ(PagesBySheet(Print({"-U", "4", "three.c"})), (Pages{{1, 2, 3}}));
}

// --pdf=DIR writes into DIR even when the PDF printer's set-up chose a
// folder of its own; plain --pdf writes into that one.
TEST_F(PrintOptions, AFolderGivenWinsOverTheSetUpsFolder) {
  const fs::path chosen = root.path() / "chosen";
  const fs::path given = root.path() / "given";
  fs::create_directories(chosen);
  fs::create_directories(given);
  WriteFile(fs::path(env.config_dir) / "devices.ini",
            "[PDF,PDF Printer]\nfolder=\"" + chosen.string() + "\"\n");
  RunResult r = RunProgram({"-q", "--pdf=" + given.string(), "three.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(given / "three.c.pdf"));
  EXPECT_FALSE(fs::exists(chosen / "three.c.pdf"));
  r = RunProgram({"-q", "--pdf", given.string(), "three.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(given / "three.c (2).pdf"));

  r = RunProgram({"-q", "--pdf", "three.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(chosen / "three.c.pdf"));
}

TEST_F(PrintOptions, PaperThePdfPrinterHasNotAndRangesBeyondTheDocument) {
  RunResult r = RunProgram({"-o", pdf.string(), "--paper=B5", "three.c"}, env, dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "listwright-print: invalid argument 'B5' for '--paper' (PDF Printer offers A4, "
            "Letter, Legal, A3, A5)\nTry 'listwright-print --help'.\n");
  EXPECT_FALSE(fs::exists(pdf));

  r = RunProgram({"-o", pdf.string(), "--pages=4-", "three.c"}, env, dir);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("the document has no page in the range asked for"), std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace lw::e2e
