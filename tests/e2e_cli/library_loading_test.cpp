// The CUPS library is loaded only where a CUPS queue is listed or printed
// to, and the font libraries only where a font is looked up or read: a run
// for the PDF printer in Courier, the text preview, --help and --version
// start without them (the dynamic loader's own report shows what it loads).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installed_program.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;

TEST(LibraryLoading, CupsAndFontLibrariesAreLoadedOnlyWhereNeeded) {
  TempFolder root;
  Environment env(root.path());
  // The printers made from what is installed, as for a user; no server
  // answers, and the PDF printer's default folder lies in the test's home.
  env.win_ini.clear();
  env.added = {"LD_DEBUG=libs", "HOME=" + (root.path() / "home").string(),
               "CUPS_SERVER=" + (root.path() / "no-cupsd.sock").string()};
  const fs::path dir = root.path() / "files";
  fs::create_directories(dir);
  WriteFile(dir / "one.c", "int x;\n");

  struct Case {
    std::vector<std::string> args;
    bool loads_cups;
  };
  const Case cases[] = {
      {{"--version"}, false},       {{"--help"}, false},
      {{"--pdf", "one.c"}, false},  {{"--pdf=" + (root.path() / "out").string(), "one.c"}, false},
      {{"--text", "one.c"}, false}, {{"--pdf", "--list-fonts"}, false},
      {{"--list-printers"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args.back() : ""));
    RunResult run = RunProgram(c.args, env, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("libcups.so") != std::string::npos, c.loads_cups);
  }
  EXPECT_TRUE(fs::exists(root.path() / "home" / "Listings" / "one.c.pdf"));

  // A listing in Courier, from its start to the end of its document, calls
  // no font library.
  RunResult courier = RunProgram({"--pdf=" + (root.path() / "out").string(), "one.c"}, env, dir);
  EXPECT_EQ(courier.status, 0) << courier.err;
  for (const char* library : {"libharfbuzz", "libfontconfig", "libfreetype"}) {
    EXPECT_EQ(courier.err.find(library), std::string::npos) << library;
  }
}

}  // namespace
}  // namespace lw::e2e
