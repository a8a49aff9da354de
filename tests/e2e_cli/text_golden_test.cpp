// --text output of the installed program against golden files. Set
// LW_UPDATE_GOLDENS=1 to write the goldens from the program's output.
#include <gtest/gtest.h>

#include <cstdlib>

#include "golden_cases.h"
#include "installed_program.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(LW_TEST_DATA_DIR) / "cli";

class TextGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(TextGolden, MatchesGolden) {
  const GoldenCase& c = GetParam();
  TempFolder root;
  Environment env(root.path());
  std::vector<std::string> args{"--text"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  RunResult r = RunProgram(args, env, kData);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string output = MaskHeaders(r.out);
  const fs::path golden = kData / c.golden;
  if (std::getenv("LW_UPDATE_GOLDENS")) WriteFile(golden, output);
  EXPECT_EQ(output, ReadFile(golden)) << "golden " << golden;
}

INSTANTIATE_TEST_SUITE_P(Listings, TextGolden, ::testing::ValuesIn(GoldenCases()));

// Highlighting sets text apart by its face, never by its characters: the
// plain-text device prints every golden alike with it forced on or off.
class HighlightGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(HighlightGolden, EitherWayMatchesTheGolden) {
  const GoldenCase& c = GetParam();
  for (const char* highlight : {"--highlight", "--no-highlight"}) {
    TempFolder root;
    std::vector<std::string> args{"--text", highlight};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = RunProgram(args, Environment(root.path()), kData);
    EXPECT_EQ(r.status, 0) << highlight << ": " << r.err;
    EXPECT_EQ(MaskHeaders(r.out), ReadFile(kData / c.golden)) << highlight << " " << c.golden;
  }
}

INSTANTIATE_TEST_SUITE_P(Listings, HighlightGolden, ::testing::ValuesIn(GoldenCases()));

// Reverse order prints forward's pages, last first, also for a file whose
// last byte moves to a continuation line.
TEST(TextOrder, ReverseOfALastByteThatWraps) {
  TempFolder root;
  Environment env(root.path());
  WriteFile(root.path() / "x.txt", std::string(76, 'x'));
  const std::vector<std::string> args = {"--text", "--margins", "none", "--no-headers", "--wrap"};
  std::vector<std::string> forward_args = args, reverse_args = args;
  forward_args.push_back("x.txt");
  reverse_args.insert(reverse_args.end(), {"--reverse", "x.txt"});
  RunResult forward = RunProgram(forward_args, env, root.path());
  RunResult reverse = RunProgram(reverse_args, env, root.path());
  EXPECT_EQ(forward.status, 0) << forward.err;
  EXPECT_EQ(reverse.status, 0) << reverse.err;
  EXPECT_EQ(forward.out.substr(0, 88), "   1 " + std::string(75, 'x') + "\n     x\n");
  EXPECT_EQ(reverse.out, forward.out);
}

}  // namespace
}  // namespace lw::e2e
