// The installed program printing into PDF files, read back with pdftotext;
// a Ctrl+C or a hang-up in the middle of a long document, and a file-size
// limit.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <regex>

#include "installed_program.h"
#include "support/run_tool.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;

std::string PdfText(const fs::path& pdf) {
  TempFolder out;
  const fs::path text = out.path() / "text.txt";
  const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return ReadFile(text);
}

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class PdfOutput : public ::testing::Test {
 protected:
  PdfOutput() : env(root.path()), dir(root.path() / "files"), out(root.path() / "out") {
    fs::create_directories(dir);
    fs::create_directories(out);
  }
  // Every PDF a test leaves passes qpdf --check.
  void TearDown() override {
    for (const fs::path& folder : {out, root.path() / "pdf"}) {
      for (const std::string& name : FolderNames(folder)) {
        EXPECT_TRUE(::lw::testing::PassesQpdfCheck((folder / name).string())) << name;
      }
    }
  }

  TempFolder root;
  Environment env;
  fs::path dir;
  fs::path out;
};

TEST_F(PdfOutput, EachFileBecomesAPdfOfItsListing) {
  WriteFile(dir / "main.c", "int main(void)\r\n{\r\n\treturn 42;\r\n}\r\n");
  WriteFile(dir / "notes.txt", "Some notes\r\n");
  RunResult r = RunProgram({"--pdf=" + out.string(), "main.c", "notes.txt", "main.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(FolderNames(out),
            (std::vector<std::string>{"main.c (2).pdf", "main.c.pdf", "notes.txt.pdf"}));
  const std::string text = PdfText(out / "main.c.pdf");
  EXPECT_TRUE(std::regex_search(text, std::regex("/main.c +Page +1"))) << text;
  EXPECT_NE(text.find("1 int main(void)"), std::string::npos) << text;
  EXPECT_NE(text.find("return 42;"), std::string::npos) << text;
  EXPECT_NE(PdfText(out / "notes.txt.pdf").find("1 Some notes"), std::string::npos);
}

// A print reads the settings and never writes them, so it leaves no
// settings folder behind in a home that has none.
TEST_F(PdfOutput, APrintMakesNoSettingsFolder) {
  env.config_dir.clear();
  const fs::path home = root.path() / "home";
  fs::create_directories(home);
  env.added.push_back("HOME=" + home.string());
  WriteFile(dir / "a.c", "int a;\n");
  RunResult r = RunProgram({"--pdf=" + out.string(), "a.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(FolderNames(out), std::vector<std::string>{"a.c.pdf"});
  EXPECT_EQ(FolderNames(home), std::vector<std::string>{});
}

// A UTF-8 name is shown in the page header with its own characters.
TEST_F(PdfOutput, AUtf8NameShowsItsCharactersInTheHeader) {
  WriteFile(dir / "caf\xc3\xa9.c", "int x;\r\n");
  RunResult r = RunProgram({"--pdf=" + out.string(), "caf\xc3\xa9.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = PdfText(out / "caf\xc3\xa9.c.pdf");
  EXPECT_TRUE(std::regex_search(text, std::regex("/caf\xc3\xa9\\.c +Page +1"))) << text;
}

TEST_F(PdfOutput, TheDefaultPrinterOfTheSystemProfileIsUsed) {
  WriteFile(dir / "a.c", "alpha\r\n");
  RunResult r = RunProgram({"--hex", "a.c"}, env, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = PdfText(root.path() / "pdf" / "a.c.pdf");
  EXPECT_NE(text.find("000000: 61 6C 70 68 61 0D 0A"), std::string::npos) << text;
}

TEST_F(PdfOutput, ProgressShowsOnATerminalOnly) {
  std::string source;
  for (int i = 1; i <= 500; ++i) source += "line " + std::to_string(i) + "\r\n";
  WriteFile(dir / "five.c", source);
  TerminalRun run({"--pdf=" + out.string(), "five.c"}, env, dir);
  EXPECT_EQ(run.Wait(), 0) << run.terminal();
  EXPECT_NE(run.terminal().find("Printing page"), std::string::npos) << run.terminal();
  EXPECT_NE(run.terminal().find("%"), std::string::npos) << run.terminal();
  // The status line is cleared at the end.
  EXPECT_TRUE(run.terminal().ends_with("\r\033[K")) << run.terminal();

  RunResult r = RunProgram({"--pdf=" + out.string(), "five.c"}, env, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

// A source of a million lines: thousands of pages.
void WriteHugeSource(const fs::path& path) {
  std::string line = "int value = compute(alpha, beta, gamma); /* some filler text */\r\n";
  std::string source;
  source.reserve(line.size() * 1000000);
  for (int i = 0; i < 1000000; ++i) source += line;
  WriteFile(path, source);
}

class PdfInterrupt : public PdfOutput, public ::testing::WithParamInterface<int> {};

TEST_P(PdfInterrupt, LeavesNoFileAndPrintsNothingElse) {
  WriteHugeSource(dir / "huge.c");
  WriteFile(dir / "after.c", "after\r\n");
  TerminalRun run({"--pdf=" + out.string(), "huge.c", "after.c"}, env, dir);
  ASSERT_TRUE(run.WaitFor("Printing page 2", 60)) << run.terminal();
  run.Signal(GetParam());
  EXPECT_EQ(run.Wait(), 3) << run.terminal();
  EXPECT_EQ(FolderNames(out), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, PdfInterrupt, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

// An output folder that is a link to nothing is not taken for a file that
// exists: the message names the folder and the missing target.
TEST_F(PdfOutput, ABrokenLinkAsTheFolderSaysSo) {
  WriteFile(dir / "main.c", "int main(void);\n");
  const fs::path link = root.path() / "pdf";
  fs::create_symlink(root.path() / "unmounted", link);
  RunResult r = RunProgram({"--pdf=" + link.string(), "main.c"}, env, dir);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "listwright-print: Print failed: cannot write " + link.string() +
                       ": broken symbolic link to " + (root.path() / "unmounted").string() + "\n");
  EXPECT_FALSE(fs::exists(root.path() / "unmounted"));
}

// A file-size limit (ulimit -f) is a failed write like a full disk: the
// document fails with a message, and nothing of it is left.
TEST_F(PdfOutput, FileSizeLimitFailsThePrintAndLeavesNothing) {
  WriteHugeSource(dir / "huge.c");
  InstalledProgram();
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limit = saved;
  limit.rlim_cur = 256 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  RunResult r = RunProgram({"--pdf=" + out.string(), "huge.c"}, env, dir);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(r.err, "listwright-print: Print failed: file too large\n");
  EXPECT_EQ(FolderNames(out), std::vector<std::string>{});
}

}  // namespace
}  // namespace lw::e2e
