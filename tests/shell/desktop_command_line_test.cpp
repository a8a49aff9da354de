// The desktop program's command line: files, --help and --version, "--",
// and options it does not know; the program answers help and version on
// standard output without a display.
#include "shell/desktop_command_line.h"

#include <gtest/gtest.h>

#include "support/run_tool.h"

namespace lw {
namespace {

using Words = std::vector<std::string>;

TEST(DesktopCommandLine, FilesOptionsAndTheirEnd) {
  struct Case {
    Words args;
    bool help, version;
    Words files;
    std::optional<std::string> error;
  };
  // "--" ends the options and is not itself a file, so the "--help" after it is one. A lone "-" is
  // a file as well. An unknown option sets the error, yet the files after it are still gathered.
  const Case cases[] = {
      {{}, false, false, {}, std::nullopt},
      {{"a.c", "b.c"}, false, false, {"a.c", "b.c"}, std::nullopt},
      {{"--help"}, true, false, {}, std::nullopt},
      {{"-h"}, true, false, {}, std::nullopt},
      {{"--version"}, false, true, {}, std::nullopt},
      {{"-V", "x.c"}, false, true, {"x.c"}, std::nullopt},
      {{"--", "-x.c", "--help"}, false, false, {"-x.c", "--help"}, std::nullopt},
      {{"-"}, false, false, {"-"}, std::nullopt},
      {{"--frobnicate", "a.c"}, false, false, {"a.c"}, "unknown option --frobnicate"},
  };
  for (const Case& c : cases) {
    // front() must not be called on an empty vector, so the case without arguments gets a name of
    // its own.
    const std::string trace = c.args.empty() ? "(none)" : c.args.front();
    SCOPED_TRACE(trace);
    DesktopCommandLine line = ParseDesktopCommandLine(c.args);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.files, c.files);
    EXPECT_EQ(line.error, c.error);
  }
}

TEST(DesktopCommandLine, HelpAndVersionNeedNoDisplay) {
  const std::string program = std::string(LW_BINARY_DIR) + "/app/listwright/listwright";
  // Both display variables are removed and Qt is told to use xcb, which cannot start without a
  // display. A program that set up its windows before answering would fail here and not print the
  // expected text.
  const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ";
  EXPECT_EQ(testing::RunTool(env + testing::Quote(program) + " --version"),
            std::string("listwright ") + LW_VERSION + "\n");
  EXPECT_EQ(testing::RunTool(env + testing::Quote(program) + " --help"), DesktopUsage());
}

}  // namespace
}  // namespace lw
