// "Print failed" on the command line says why the printer failed, and the
// run ends in status 3.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "installed_program.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::Eq;

class PrintFailure : public ::testing::Test {
 protected:
  PrintFailure() : env(root.path()), dir(root.path() / "files") {
    fs::create_directories(dir);
    WriteFile((dir / "main.c").string(), "int main(void)\n{\n\treturn 0;\n}\n");
  }

  // A TEXT printer "Preview" whose port is `port`, as a user may define one.
  void DefinePreviewPrinter(const std::string& port) {
    WriteFile(env.win_ini, "[windows]\ndevice=Preview,TEXT," + port +
                               "\n[PrinterPorts]\nPreview=TEXT," + port + ",15,45\n");
  }

  TempFolder root;
  Environment env;
  fs::path dir;
};

TEST_F(PrintFailure, FullStandardOutputSaysNoSpace) {
  RunResult run = RunProgram({"--text", "main.c"}, env, dir, "/dev/full");
  EXPECT_EQ(run.err, "listwright-print: Print failed: no space left on device\n");
  EXPECT_EQ(run.status, 3);
}

TEST_F(PrintFailure, OutputFileThatCannotBeMadeSaysWhy) {
  struct Case {
    const char* label;
    std::string port;
    std::vector<std::string> reasons;  // the one given is one of these
  };
  fs::create_directory(root.path() / "locked");
  fs::permissions(root.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  // Root writes in any folder whatever its mode; sysfs refuses new files to everyone.
  const std::string unwritable =
      geteuid() == 0 ? "/sys/listwright-test.txt" : (root.path() / "locked" / "out.txt").string();
  const Case cases[] = {
      {"name too long",
       (root.path() / (std::string(300, 'n') + ".txt")).string(),
       {"file name too long"}},
      {"unwritable folder", unwritable, {"permission denied", "read-only file system"}},
      {"missing folder",
       (root.path() / "missing" / "out.txt").string(),
       {"no such file or directory"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DefinePreviewPrinter(c.port);
    RunResult run = RunProgram({"-P", "Preview", "main.c"}, env, dir);
    std::vector<std::string> lines;
    for (const std::string& reason : c.reasons) {
      lines.push_back("listwright-print: Print failed: " + reason + "\n");
    }
    EXPECT_THAT(lines, ::testing::Contains(run.err));
    EXPECT_EQ(run.status, 3);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(root.path() / "locked"), {}), 0);
}

TEST_F(PrintFailure, OutputFileIsWrittenWhole) {
  const fs::path out = root.path() / "out.txt";
  DefinePreviewPrinter(out.string());
  RunResult run = RunProgram({"-P", "Preview", "main.c", "main.c"}, env, dir);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  const std::string text = ReadFile(out.string());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << text;
  EXPECT_NE(text.find("\n   3         return 0;\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace lw::e2e
