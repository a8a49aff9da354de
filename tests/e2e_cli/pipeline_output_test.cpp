// The installed program in a pipeline: standard input as a file, one PDF
// of several files into a named file or standard output, a title, and the
// PDF folder given as a separate argument.
#include <gtest/gtest.h>

#include <regex>

#include "installed_program.h"
#include "support/run_tool.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;

// The text of each page of `pdf`, from pdftotext.
std::vector<std::string> PdfPages(const fs::path& pdf) {
  TempFolder out;
  const fs::path text = out.path() / "text.txt";
  const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
  std::vector<std::string> pages;
  // A failed pdftotext gives no pages, so the page count checks in the tests fail instead of
  // reading stale text.
  if (std::system(command.c_str()) != 0) return pages;
  const std::string all = ReadFile(text);
  std::size_t start = 0;
  // pdftotext ends each page with a form feed, so a page is what lies before one: "A\fB\f" gives
  // "A" and "B". Anything after the last form feed is left out.
  for (std::size_t ff; (ff = all.find('\f', start)) != std::string::npos; start = ff + 1) {
    pages.push_back(all.substr(start, ff - start));
  }
  return pages;
}

// Numbered lines make it possible to tell which part of a file landed on which page: "beta" with 3
// gives "beta 1", "beta 2" and "beta 3", each ended by a newline.
std::string Lines(const char* prefix, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::string(prefix) + " " + std::to_string(i) + "\n";
  return text;
}

// Members are initialized in the order they are declared, so root must stay first: env and dir are
// both built from its path. Tests run the program inside dir, so bare file names in the arguments
// refer to files there.
class PipelineOutput : public ::testing::Test {
 protected:
  PipelineOutput() : env(root.path()), dir(root.path() / "files") { fs::create_directories(dir); }

  TempFolder root;
  Environment env;
  fs::path dir;
};

TEST_F(PipelineOutput, StandardInputToStandardOutputIsOneValidPdf) {
  WriteFile(dir / "main.c", "int main(void)\n{\n\treturn 42;\n}\n");
  const fs::path pdf = root.path() / "out.pdf";
  // RunProgram opens the output file without creating it, so it has to exist. It is truncated at
  // each open, so the second round does not see the first one's PDF.
  WriteFile(pdf, "");
  // In order, and in reverse order, which reads the listing twice.
  for (const char* order : {"--no-reverse", "--reverse"}) {
    // The first dash is the value of -o and stands for standard output; the second is the input
    // file and stands for standard input, which RunProgram connects to main.c.
    RunResult r =
        RunProgram({order, "-o", "-", "-"}, env, dir, pdf.string(), (dir / "main.c").string());
    ASSERT_EQ(r.status, 0) << order << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(::lw::testing::PassesQpdfCheck(pdf.string())) << order;
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u) << order;
    // The anchor at the start of the page proves that the header shows (stdin) and not the path of
    // the file behind it.
    EXPECT_TRUE(std::regex_search(pages[0], std::regex(R"(^\(stdin\) +Page +1)"))) << pages[0];
    EXPECT_TRUE(std::regex_search(pages[0], std::regex(R"(\n *3 +return 42;)"))) << pages[0];
  }
}

TEST_F(PipelineOutput, TheTitleNamesTheListing) {
  WriteFile(dir / "in.txt", "hello\n");
  const fs::path pdf = root.path() / "t.pdf";
  RunResult r = RunProgram({"--title=Build log", "-o", pdf.string(), "-"}, env, dir, {},
                           (dir / "in.txt").string());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  // Anchored at the start, so the title has to replace the (stdin) name and not merely follow it.
  EXPECT_TRUE(std::regex_search(pages[0], std::regex(R"(^Build log +Page +1)"))) << pages[0];
}

// Standard input and a title name a PDF in the PDF folder as a file's own
// name does (no "MOX - " in front), and each outline entry of one PDF reads
// the name the listing shows.
TEST_F(PipelineOutput, ListingsAreNamedAsTheirHeadersNameThem) {
  WriteFile(dir / "in.txt", "hello\n");
  WriteFile(dir / "a.c", "int a;\n");
  struct Case {
    std::vector<std::string> args;
    std::string file;
  };
  const Case cases[] = {{{"-"}, "(stdin).pdf"}, {{"--title=Build log", "-"}, "Build log.pdf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A new folder for each case, so that the comparison with a single name also shows that no
    // other file was written.
    TempFolder out;
    std::vector<std::string> args{"--pdf=" + out.path().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = RunProgram(args, env, dir, {}, (dir / "in.txt").string());
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out.path())) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{c.file});
  }

  const fs::path pdf = root.path() / "both.pdf";
  RunResult r =
      RunProgram({"-o", pdf.string(), "a.c", "-"}, env, dir, {}, (dir / "in.txt").string());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string json = ::lw::testing::RunTool("qpdf --json --json-key=outlines " +
                                                  ::lw::testing::Quote(pdf.string()));
  std::vector<std::string> titles;
  // The raw string needs the delimiter re, because the pattern itself contains a parenthesis
  // followed by a quote, which would end a plain raw string.
  const std::regex title(R"re("title": "([^"]*)")re");
  for (std::sregex_iterator it(json.begin(), json.end(), title), end; it != end; ++it) {
    titles.push_back((*it)[1]);
  }
  // a.c was given by its bare name, yet its entry reads the full path, as the page header does;
  // standard input has no path and stays (stdin).
  EXPECT_EQ(titles, (std::vector<std::string>{(dir / "a.c").string(), "(stdin)"})) << json;
}

TEST_F(PipelineOutput, SeveralFilesBecomeOnePdfWithAnOutlineEntryEach) {
  WriteFile(dir / "a.c", Lines("alpha", 80));  // two pages
  WriteFile(dir / "b.c", Lines("beta", 3));
  const fs::path pdf = root.path() / "x.pdf";
  RunResult r = RunProgram({"--output=" + pdf.string(), "a.c", "b.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(::lw::testing::PassesQpdfCheck(pdf.string()));
  const std::vector<std::string> pages = PdfPages(pdf);
  // Two pages for the 80 lines of a.c and one for the 3 lines of b.c.
  ASSERT_EQ(pages.size(), 3u);
  // The newline belongs to the search: without it "alpha 10" would match as well.
  EXPECT_NE(pages[0].find("alpha 1\n"), std::string::npos);
  EXPECT_NE(pages[1].find("alpha 80"), std::string::npos);
  // b.c starts a page of its own.
  EXPECT_TRUE(std::regex_search(pages[2], std::regex(R"(^/.*/b\.c +Page +1)"))) << pages[2];
  EXPECT_EQ(pages[2].find("alpha"), std::string::npos);
  EXPECT_NE(pages[2].find("beta 3"), std::string::npos);

  // One outline entry per file, each at the file's first page (the page
  // objects in file order: a.c's first, then its second, then b.c's).
  const std::string bytes = ReadFile(pdf);
  std::vector<std::string> page_objects;
  // Searches the raw bytes of the PDF and captures the object number. The slash after Page keeps
  // the page tree node, whose type is Pages, from being counted.
  const std::regex page(R"((\d+) 0 obj\s*<</Type/Page/)");
  for (std::sregex_iterator it(bytes.begin(), bytes.end(), page), end; it != end; ++it) {
    page_objects.push_back((*it)[1]);
  }
  ASSERT_EQ(page_objects.size(), 3u);
  std::vector<std::string> destinations;
  // Captures an entry's title and the object number its destination points to; the class that
  // excludes ">" keeps both within one dictionary.
  const std::regex entry(R"(/Title\(([^)]*)\)[^>]*/Dest\[(\d+) 0 R)");
  for (std::sregex_iterator it(bytes.begin(), bytes.end(), entry), end; it != end; ++it) {
    // A title /t/a.c that points to object 5 becomes "/t/a.c @5", so one comparison covers both
    // the name and the target page.
    destinations.push_back(std::string((*it)[1]) + " @" + std::string((*it)[2]));
  }
  ASSERT_EQ(destinations.size(), 2u);
  EXPECT_TRUE(destinations[0].ends_with("a.c @" + page_objects[0])) << destinations[0];
  // Index 2, because a.c takes the page objects 0 and 1.
  EXPECT_TRUE(destinations[1].ends_with("b.c @" + page_objects[2])) << destinations[1];
  EXPECT_NE(bytes.find("/Type/Outlines"), std::string::npos);
}

TEST_F(PipelineOutput, AFailedOutputFileSaysWhyAndLeavesNothing) {
  WriteFile(dir / "a.c", "int a;\n");
  // The path is relative to dir, where no folder named missing exists, and the message repeats it
  // as it was given.
  RunResult r = RunProgram({"-o", "missing/x.pdf", "a.c"}, env, dir);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err,
            "listwright-print: Print failed: cannot write missing/x.pdf: no such file or "
            "directory\n");

  // A file cut short leaves the file that was there as it was.
  const fs::path pdf = dir / "old.pdf";
  WriteFile(pdf, "old");
  // nosuch.c is not there, so the run fails after an output name that already exists was given.
  r = RunProgram({"-o", "old.pdf", "nosuch.c"}, env, dir);
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(ReadFile(pdf), "old");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before they are compared. The
  // exact list also shows that no partial output file stays behind.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"a.c", "old.pdf"}));
}

TEST_F(PipelineOutput, ThePdfFolderMayFollowAsItsOwnArgument) {
  WriteFile(dir / "f.c", "int f;\n");
  fs::create_directories(root.path() / "DIR");
  // The folder must be taken as the value of --pdf and not as a file to list: the run succeeds and
  // the PDF of f.c lies in it.
  RunResult r = RunProgram({"--pdf", (root.path() / "DIR").string(), "f.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(root.path() / "DIR" / "f.c.pdf"));
}

// On a terminal each document says where it went, unless -q; elsewhere
// (a script's log) nothing is said on success.
TEST_F(PipelineOutput, ATerminalIsToldWhereEachDocumentWent) {
  WriteFile(dir / "a.c", Lines("alpha", 80));
  WriteFile(dir / "b.c", "int b;\n");
  const fs::path out = root.path() / "out";
  fs::create_directories(out);
  {
    TerminalRun run({"--pdf=" + out.string(), "a.c", "b.c"}, env, dir);
    // Wait comes before the text is examined, because it is what reads the terminal while the
    // program runs.
    EXPECT_EQ(run.Wait(), 0);
    const std::string& t = run.terminal();
    // The program's newline arrives as "\r\n" because the terminal translates it on output. The 80
    // lines of a.c make the plural "2 pages", while b.c below checks the singular.
    EXPECT_NE(t.find("a.c: 2 pages -> " + (out / "a.c.pdf").string() + "\r\n"), std::string::npos)
        << t;
    EXPECT_NE(t.find("b.c: 1 page -> " + (out / "b.c.pdf").string() + "\r\n"), std::string::npos)
        << t;
  }
  {
    TerminalRun run({"-o", "one.pdf", "b.c"}, env, dir);
    EXPECT_EQ(run.Wait(), 0);
    // The output path is shown as it was given, here relative to dir.
    EXPECT_NE(run.terminal().find("b.c: 1 page -> one.pdf"), std::string::npos) << run.terminal();
  }
  {
    TerminalRun run({"-q", "-o", "two.pdf", "b.c"}, env, dir);
    EXPECT_EQ(run.Wait(), 0);
    // The arrow occurs in each of the messages above, so its absence shows that -q silenced them.
    EXPECT_EQ(run.terminal().find("->"), std::string::npos) << run.terminal();
  }
}

TEST_F(PipelineOutput, ShortHelpAndVersion) {
  RunResult help = RunProgram({"-h"}, env, dir);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: listwright-print [OPTION]... FILE...\n")) << help.out;
  // The long option serves as the reference, so the help text itself can change without breaking
  // this check, apart from its usage line.
  EXPECT_EQ(help.out, RunProgram({"--help"}, env, dir).out);
  RunResult version = RunProgram({"-V"}, env, dir);
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("listwright-print ")) << version.out;
}

}  // namespace
}  // namespace lw::e2e
