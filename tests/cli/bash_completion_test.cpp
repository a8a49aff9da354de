// The bash completion script that listwright-print makes from its option
// table, run by bash on the words a user has typed.
#include <gtest/gtest.h>

#include <string>

#include "cli_options.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace lw::cli {
namespace {

using ::lw::testing::Quote;
using ::lw::testing::RunTool;

TEST(BashCompletion, CompletesOptionsAndTheirValues) {
  ::lw::testing::TempFolder folder;
  const std::string script = folder.file("listwright-print.bash");
  ::lw::testing::WriteFile(script, BashCompletionScript());
  // --list-printers of a stand-in program on PATH.
  ::lw::testing::WriteFile(folder.file("listwright-print"),
                           "#!/bin/sh\nprintf 'Office Laser on ipp://x\\nPDF Printer on "
                           "~/Listings (default)\\n'\n");
  RunTool("chmod +x " + Quote(folder.file("listwright-print")));

  struct Case {
    const char* words;  // as a bash array's items; the last is being completed
    const char* replies;
  } cases[] = {
      {"--si", "--size= --sides="},
      {"--pages", "--pages= --pages-per-sheet="},
      {"--no-u", "--no-utf8"},
      {"-n", "-n"},
      // bash breaks words at '=': "--sides=tw" comes as three words.
      {"--sides = tw", "two-sided-long-edge two-sided-short-edge"},
      {"--sides =", "one-sided two-sided-long-edge two-sided-short-edge"},
      // Without that break the value keeps its option.
      {"--paper=A", "--paper=A4 --paper=A3 --paper=A5"},
      {"-U ''", "1 2 4"},
      {"--pages-per-sheet = 4", "4"},
      {"--margins n", "none"},
      {"-P ''", "Office\\ Laser PDF\\ Printer"},
      {"--printer = O", "Office\\ Laser"},
      // File names are the shell's own.
      {"-o ''", ""},
      {"a.c ''", ""},
  };
  for (const Case& c : cases) {
    const std::string command =
        "PATH=" + Quote(folder.path().string()) + ":$PATH bash -c " +
        Quote("source " + Quote(script) + "; COMP_WORDS=(listwright-print " + c.words +
              "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _listwright_print; "
              "printf '%s\\n' \"${COMPREPLY[*]}\"") +
        " 2>&1";
    EXPECT_EQ(RunTool(command), std::string(c.replies) + "\n") << c.words;
  }
  // The script names every long option of the table but its own.
  const std::string text = BashCompletionScript();
  for (const char* option : {"--copies=", "--landscape", "--portrait", "--title=", "--utf8"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(text.find("--bash-completion "), std::string::npos);
}

}  // namespace
}  // namespace lw::cli
