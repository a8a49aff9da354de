// What holds for every line of every language: runs in order, inside the
// line and never plain; a carriage return before the line end is blank;
// plain text has no runs.
#include "syntax/lex_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "syntax/syntax_corpus.h"

namespace lw {
namespace {

constexpr Language kLanguages[] = {
    Language::none,       Language::c,      Language::cpp,  Language::java,   Language::csharp,
    Language::javascript, Language::go,     Language::rust, Language::python, Language::shell,
    Language::makefile,   Language::pascal, Language::sql,
};

// Empty string when the runs are sound for a line of `length` bytes, else
// what is wrong with them.
std::string RunFault(const std::vector<SyntaxRun>& runs, std::size_t length) {
  std::size_t end = 0;
  for (const SyntaxRun& run : runs) {
    if (run.length == 0) return "an empty run";
    if (run.syntax_class == SyntaxClass::plain) return "a plain run";
    if (run.start < end) return "runs out of order or overlapping";
    end = std::size_t{run.start} + run.length;
    if (end > length) return "a run past the line end";
  }
  return "";
}

// Bytes that open and close the constructs of every lexer, at random.
TEST(LexLine, RunsStayInsideTheLineWhateverItHolds) {
  const std::string alphabet = "\"'`/*#${}()[]<>\\!@-=:;.,|&?%+ \t\nrRbxeE0189_azAZ\xC3\xA9\xFF";
  std::mt19937 random(27);
  for (Language language : kLanguages) {
    LexerState state;
    for (int line_number = 0; line_number < 3000; ++line_number) {
      std::string line(random() % 40, ' ');
      for (char& c : line) c = alphabet[random() % alphabet.size()];
      std::vector<SyntaxRun> runs;
      state = LexLine(language, state, line, runs);
      ASSERT_EQ(RunFault(runs, line.size()), "")
          << "language " << static_cast<int>(language) << ", line |" << line << "|";
    }
  }
}

TEST(LexLine, ATrailingCarriageReturnIsBlank) {
  struct Case {
    Language language;
    std::vector<std::string> lines;  // each ending in \r
    std::vector<std::string> markers;
  } cases[] = {
      {Language::c, {"// note\r"}, {"ccccccc "}},
      {Language::c, {"int x;\r"}, {"ttt    "}},
      // A backslash before the carriage return still splices the lines.
      {Language::c, {"s = \"a\\\r", "b\";\r"}, {"    sss ", "ss  "}},
      {Language::cpp, {"R\"(a\r", ")\";\r"}, {"ssss ", "ss  "}},
  };
  for (const Case& c : cases) {
    LexerState state;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      std::vector<SyntaxRun> runs;
      state = LexLine(c.language, state, c.lines[i], runs);
      EXPECT_EQ(testing::MarkersOf(runs, c.lines[i].size()), c.markers[i]) << c.lines[i];
    }
  }
}

TEST(LexLine, PlainTextHasNoRuns) {
  std::vector<SyntaxRun> runs;
  const LexerState state =
      LexLine(Language::none, LexerState{}, "int main() { return \"x\"; } // 42", runs);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(state, LexerState{});
}

// The state a line ends in is all a later line needs: lexing a stretch from
// a kept state gives what lexing it after its predecessors gave.
TEST(LexLine, AKeptStateResumesMidFile) {
  const std::vector<std::string> lines = {
      "int a; /* open", "still inside \"", "*/ int b = R\"q(", "raw )q", ")q\"; int c;",
  };
  std::vector<LexerState> before;
  std::vector<std::string> whole;
  LexerState state;
  for (const std::string& line : lines) {
    before.push_back(state);
    std::vector<SyntaxRun> runs;
    state = LexLine(Language::cpp, state, line, runs);
    whole.push_back(testing::MarkersOf(runs, line.size()));
  }
  for (std::size_t first = 1; first < lines.size(); ++first) {
    LexerState resumed = before[first];
    for (std::size_t i = first; i < lines.size(); ++i) {
      std::vector<SyntaxRun> runs;
      resumed = LexLine(Language::cpp, resumed, lines[i], runs);
      EXPECT_EQ(testing::MarkersOf(runs, lines[i].size()), whole[i]) << first << " " << i;
    }
  }
  EXPECT_EQ(whole[1], std::string(lines[1].size(), 'c'));
  EXPECT_EQ(whole[3], std::string(lines[3].size(), 's'));
}

}  // namespace
}  // namespace lw
