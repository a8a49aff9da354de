// Lexing ahead on a thread: a line's result is taken only for the very
// line the listing stands at, and a highlighted listing comes out the same
// whether its lines were lexed ahead or not.
#include "listing/lex_ahead.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "highlight_fake_lexer.h"
#include "listing/line_highlight.h"
#include "listing_fixture.h"
#include "support/temp_folder.h"

namespace lw::testing {
namespace {

using Taken = LexAhead::Taken;

// The result for a line, once the thread has come that far (or has
// ended): kNotYet only while it is still working.
Taken TakeWhenReady(LexAhead& ahead, std::int64_t start, const LexerState& state,
                    std::string_view line, LexerState& next, std::vector<StyleSpan>& spans) {
  Taken taken = Taken::kNotYet;
  for (int i = 0; i < 2000 && taken == Taken::kNotYet; ++i) {
    taken = ahead.Take(start, state, line, next, spans);
    if (taken == Taken::kNotYet) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return taken;
}

class LexAheadTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& content) {
    const std::string path = folder_.file("source.c");
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  TempFolder folder_;
};

TEST_F(LexAheadTest, GivesTheLinesItLexedAndDropsThoseTheListingPassed) {
  // Line 2 opens a block comment that line 3 closes.
  const std::string path = Write("int a;\nx /* open\nstill */ f(1);\n\"s\"\n");
  LexAhead ahead(files::OpenRegularFile, path, 0, LexerState{}, Language::c, FakeLexer());
  LexerState next;
  std::vector<StyleSpan> spans;
  ASSERT_EQ(TakeWhenReady(ahead, 0, LexerState{}, "int a;", next, spans), Taken::kLine);
  EXPECT_EQ(next, LexerState{});
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].start, 0u);
  EXPECT_EQ(spans[0].end, 3u);
  EXPECT_EQ(spans[0].style, device::TextStyle::bold);
  // The listing lexed line 2 itself: the thread's line 3 still answers.
  LexerState in_comment;
  in_comment.mode = 1;
  ASSERT_EQ(TakeWhenReady(ahead, 17, in_comment, "still */ f(1);", next, spans), Taken::kLine);
  EXPECT_EQ(next, LexerState{});
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].style, device::TextStyle::italic);
  EXPECT_EQ(spans[1].style, device::TextStyle::bold);  // f before (
  // A line it has not come to, as after a seek back, is not taken.
  EXPECT_EQ(ahead.Take(0, LexerState{}, "int a;", next, spans), Taken::kNotYet);
  ASSERT_EQ(TakeWhenReady(ahead, 32, LexerState{}, "\"s\"", next, spans), Taken::kLine);
  // The empty line after the last line feed, then nothing more.
  ASSERT_EQ(TakeWhenReady(ahead, 36, LexerState{}, "", next, spans), Taken::kLine);
  EXPECT_EQ(TakeWhenReady(ahead, 37, LexerState{}, "", next, spans), Taken::kDiffers);
}

TEST_F(LexAheadTest, OtherBytesOrAnotherStateAtALineDiffer) {
  const std::string path = Write("int a;\nint b;\nint c;\n");
  LexerState next;
  std::vector<StyleSpan> spans;
  {
    // The file changed under one of them.
    LexAhead ahead(files::OpenRegularFile, path, 0, LexerState{}, Language::c, FakeLexer());
    ASSERT_EQ(TakeWhenReady(ahead, 0, LexerState{}, "int a;", next, spans), Taken::kLine);
    EXPECT_EQ(TakeWhenReady(ahead, 7, LexerState{}, "int x;", next, spans), Taken::kDiffers);
  }
  {
    LexerState other;
    other.mode = 1;
    LexAhead ahead(files::OpenRegularFile, path, 7, LexerState{}, Language::c, FakeLexer());
    EXPECT_EQ(TakeWhenReady(ahead, 7, other, "int b;", next, spans), Taken::kDiffers);
  }
  {
    // A file the thread cannot open: it has nothing.
    LexAhead ahead(files::OpenRegularFile, folder_.file("none.c"), 0, LexerState{}, Language::c,
                   FakeLexer());
    EXPECT_EQ(TakeWhenReady(ahead, 0, LexerState{}, "int a;", next, spans), Taken::kDiffers);
  }
}

// A line longer than the listing lexes is cut where the listing cuts it,
// and the line after it is found.
TEST_F(LexAheadTest, ALongLineIsCutWhereTheListingCutsIt) {
  const std::string long_line = "int " + std::string(kLexedLineBytes + 100, 'x');
  const std::string path = Write(long_line + "\nint b;");
  LexAhead ahead(files::OpenRegularFile, path, 0, LexerState{}, Language::c, FakeLexer());
  LexerState next;
  std::vector<StyleSpan> spans;
  EXPECT_EQ(TakeWhenReady(ahead, 0, LexerState{},
                          std::string_view(long_line).substr(0, kLexedLineBytes), next, spans),
            Taken::kLine);
  const auto second = static_cast<std::int64_t>(long_line.size() + 1);
  EXPECT_EQ(TakeWhenReady(ahead, second, LexerState{}, "int b;", next, spans), Taken::kLine);
}

class LexAheadListingTest : public ListingTest {
 protected:
  LexAheadListingTest() {
    ListingAttributes& a = attributes.type_attributes;
    a.page_headers = 0;
    a.line_numbers = 1;
    a.highlight = 1;
  }
  // What the listing of `path` drew, each run as "page style x,y text".
  std::vector<std::string> Drawn(const std::string& path, bool ahead) {
    syntax = FakeLexer();
    syntax.lexes_ahead = ahead ? +[] { return true; } : +[] { return false; };
    drawn = {};
    Select(path);
    Print();
    std::vector<std::string> runs;
    for (const DrawnRun& run : drawn.runs) {
      runs.push_back(std::to_string(run.page) + " " + std::to_string(static_cast<int>(run.style)) +
                     " " + std::to_string(run.x) + "," + std::to_string(run.y) + " " + run.text);
    }
    return runs;
  }
};

TEST_F(LexAheadListingTest, AListingIsTheSameLexedAheadOrNot) {
  std::mt19937 random(27);
  const char* const tokens[] = {"int ", "f(", ") ", "/* ",  " */", "// c", "\"s\" ", "12 ",
                                "if ",  "x",  "\t", "\r\n", "\n",  "\n",   "#x\n",   "char "};
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    ListingAttributes& a = attributes.type_attributes;
    a.line_wrap = static_cast<std::int16_t>(round % 2);
    a.flags &= ~ATTR_LINE_RANGE;
    if (round % 3 == 1) {
      a.flags |= ATTR_LINE_RANGE;
      a.start_line = 5;
      a.end_line = 80;
    }
    settings.current_printer.reverse_order = round % 4 == 3;
    std::string source;
    for (int i = 0; i < 1500; ++i) source += tokens[random() % std::size(tokens)];
    if (round == 0) source += std::string(kLexedLineBytes + 10, 'y') + "\nint z;\n";
    const std::string path = "/src/ahead" + std::to_string(round) + ".c";
    AddFile(path, source);
    const std::vector<std::string> alone = Drawn(path, false);
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(Drawn(path, true), alone);
  }
}

}  // namespace
}  // namespace lw::testing
