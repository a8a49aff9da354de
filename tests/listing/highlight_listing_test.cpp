// Highlighted text listings: the style of every piece the engine draws, as
// the device is told it, with a small lexer of the tests' own.
#include <gmock/gmock.h>

#include <random>

#include "highlight_fake_lexer.h"
#include "listing_fixture.h"

namespace lw::testing {
namespace {

using device::TextStyle;

// The TEXT device's cell: 1440 / 10 twips across, 1440 / 6 down.
constexpr std::int32_t kCellWidth = 144;
constexpr std::int32_t kCellHeight = 240;

std::string StyleName(TextStyle style) {
  switch (style) {
    case TextStyle::regular:
      return "r";
    case TextStyle::bold:
      return "b";
    case TextStyle::italic:
      return "i";
    case TextStyle::bold_italic:
      return "bi";
  }
  // Reached only by a value outside the four styles. It then shows as a mismatch in the expected
  // pieces.
  return "?";
}

// The pieces drawn in line slot `slot` of page `page`, as
// "column style text".
std::vector<std::string> Slot(const DrawLog& log, int page, int slot) {
  std::vector<std::string> pieces;
  for (const DrawnRun& run : log.runs) {
    // Rows run downward in negative y, so slot 2 is at -480. The match is exact: a piece drawn off
    // the row grid belongs to no slot and would be missing from the result.
    if (run.page != page || run.y != -slot * kCellHeight) continue;
    pieces.push_back(std::to_string(run.x / kCellWidth) + " " + StyleName(run.style) + " " +
                     run.text);
  }
  return pieces;
}

class HighlightTest : public ListingTest {
 protected:
  // With headers off, slot 0 is the first text row. With numbers on, text starts at column 5 and
  // wraps after 35 cells, which the expected columns below rely on. A test that needs other values
  // changes them before it prints.
  HighlightTest() {
    syntax = FakeLexer();
    ListingAttributes& a = attributes.type_attributes;
    a.page_headers = 0;
    a.line_numbers = 1;
    a.line_wrap = 1;
    a.highlight = 1;
  }
};

TEST_F(HighlightTest, StylesChangeAtTheCellsOfTheirTokens) {
  // Text starts at column 5: "int f" is five cells, so "(char c); " starts at 10, and its ten
  // cells put the comment at 20. The type char and the number 1 are drawn regular, like plain
  // text. The nine pieces need only eight style changes because the first is regular, the style a
  // listing starts in.
  PrintFile("/src/a.c", "int f(char c); /* x */ if (f(1))\n");
  // Blanks between two tokens of one style go with them.
  EXPECT_THAT(Slot(drawn, 0, 0),
              ::testing::ElementsAre("0 r    1 ", "5 b int f", "10 r (char c); ", "20 i /* x */",
                                     "27 r  ", "28 b if", "30 r  (", "32 b f", "33 r (1))"));
  // Set where it changes and only there.
  EXPECT_THAT(drawn.styles_set,
              ::testing::ElementsAre(TextStyle::bold, TextStyle::regular, TextStyle::italic,
                                     TextStyle::regular, TextStyle::bold, TextStyle::regular,
                                     TextStyle::bold, TextStyle::regular));
}

TEST_F(HighlightTest, WrappedLinesAndVisibleFormsKeepTheirTokensStyle) {
  struct Case {
    const char* name;
    std::string source;
    std::vector<std::vector<std::string>> slots;
  };
  // With the two slashes these fill 34 of the 35 text cells. The one left cannot hold ^A or [FF],
  // so the whole form moves to the next row and must keep the comment's style there.
  const std::string cs(32, 'c');
  const std::vector<Case> cases = {
      {"a comment wrapped",
       "x = 1; // a comment that runs past the edge\n",
       {{"0 r    1 x = 1; ", "12 i // a comment that runs past "}, {"0 r      ", "5 i the edge"}}},
      {"forms in a comment and a string",
       "/* a\x01"
       "b */ \"\x7f\" int\n",
       {{"0 r    1 ", "5 i /* a^Ab */", "15 r  \"[7F]\" ", "23 b int"}}},
      {"a caret pair moved to the continuation",
       "//" + cs +
           "\x01"
           "d\n",
       {{"0 r    1 ", "5 i //" + cs}, {"0 r      ", "5 i ^Ad"}}},
      {"a byte form moved to the continuation",
       "//" + cs +
           "\xff"
           "d\n",
       {{"0 r    1 ", "5 i //" + cs}, {"0 r      ", "5 i [FF]d"}}},
      {"a wrap at a comment's end",
       "/*" + std::string(31, 'c') + "*/int x\n",
       {{"0 r    1 ", "5 i /*" + std::string(31, 'c') + "*/"}, {"0 r      ", "5 b int", "8 r  x"}}},
      {"UTF-8 text on both sides of a comment's ends",
       "\xc3\xa9/* \xc3\xa9 */\xc3\xa9 int\n",
       {{"0 r    1 \xc3\xa9", "6 i /* \xc3\xa9 */", "13 r \xc3\xa9 ", "15 b int"}}},
      {"a mark behind a comment stays with its last character",
       "/* e */\xcc\x81x\n",
       {{"0 r    1 ", "5 i /* e */\xcc\x81", "12 r x"}}},
      {"a line longer than the reader's buffer", std::string(4990, ' ') + "int /* c */\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log keeps growing over prints in one fixture, so without this the pieces of the case
    // before would be found in the same slots.
    drawn = {};
    // The case's index in the vector names its file, giving each case a path of its own.
    PrintFile(std::string("/src/") + std::to_string(&c - cases.data()) + ".c", c.source);
    for (std::size_t slot = 0; slot < c.slots.size(); ++slot) {
      EXPECT_EQ(Slot(drawn, 0, static_cast<int>(slot)), c.slots[slot]) << "slot " << slot;
    }
    // Here only the pieces holding tokens are compared. The 4990 blanks fill 142 rows of 35 and
    // leave 20 on the next, where both tokens follow.
    if (c.slots.empty()) {
      // 4995 text bytes: the last of 143 lines of 35 holds the tokens.
      const DrawLog& log = drawn;
      std::vector<std::string> last;
      for (const DrawnRun& run : log.runs) {
        if (run.text.find("int") != std::string::npos || run.text.find("/*") != std::string::npos)
          last.push_back(StyleName(run.style) + " " + run.text);
      }
      EXPECT_THAT(last, ::testing::ElementsAre("b int", "i /* c */"));
    }
  }
}

TEST_F(HighlightTest, ALineRangeStartsInTheStateOfTheLinesBefore) {
  ListingAttributes& a = attributes.type_attributes;
  a.flags |= ATTR_LINE_RANGE;
  a.start_line = 2;
  a.end_line = 3;
  PrintFile("/src/range.c", "int a; /* one\ntwo\nthree */ int b;\nint c;\n");
  EXPECT_THAT(Slot(drawn, 0, 0), ::testing::ElementsAre("0 r    2 ", "5 i two"));
  EXPECT_THAT(Slot(drawn, 0, 1), ::testing::ElementsAre("0 r    3 ", "5 i three */", "13 r  ",
                                                        "14 b int", "17 r  b;"));
  EXPECT_TRUE(Slot(drawn, 0, 2).empty());
}

TEST_F(HighlightTest, HeadersAndLineNumbersAreNeverStyled) {
  attributes.type_attributes.page_headers = 1;
  std::string source;
  for (int i = 0; i < 30; ++i) source += i % 3 == 0 ? "/* open\n" : "still */ int\n";
  PrintFile("/src/h.c", source);
  ASSERT_GE(drawn.page, 3);
  bool styled = false;
  for (const DrawnRun& run : drawn.runs) {
    // The header has the top three rows, at y 0, -240 and -480. Below them, x 0 is the number
    // column.
    const bool header = run.y > -3 * kCellHeight;
    // Lines 2, 5, 8, ... begin inside a comment.
    if (header || run.x == 0) {
      EXPECT_EQ(run.style, TextStyle::regular) << run.text;
    }
    styled = styled || run.style != TextStyle::regular;
  }
  // Without a styled piece somewhere, the checks above would also pass with highlighting not
  // working at all.
  EXPECT_TRUE(styled);
}

// What any mix of tokens draws with highlighting on is what it draws with
// it off (TEXT has no faces) and in reverse order page for page; a file
// not highlighted, or dumped in hex, sets no style at all.
std::string RandomTokens(std::mt19937& random, std::size_t count) {
  static const std::vector<std::string> kTokens = {
      "int ",         "f(",   ")",           "/* ",  " */",      "// c",
      "\"s\"",        "x",    " ",           "\t",   "\r\n",     "\n",
      "\n",           "\x01", "\f",          "42",   "\xc3\xa9", "e\xcc\x81",
      "\xe4\xb8\xad", "\xff", "#define X\n", "char "};
  std::string text;
  // The engine's sequence is fixed by the C++ standard while the library's distributions are not,
  // so taking the remainder gives the same text on every platform.
  for (std::size_t i = 0; i < count; ++i) text += kTokens[random() % kTokens.size()];
  return text;
}

TEST_F(HighlightTest, ReversePagesAndPlainOutputMatchForward) {
  std::mt19937 random(11);
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    ListingAttributes& a = attributes.type_attributes;
    // Wrap, headers and numbers follow the three low bits of the round, and every third round has
    // a line range. As 8 and 3 share no factor, 24 rounds meet each of the eight mixes once with
    // each remainder. Round 5 has wrap and numbers on, headers off and a range.
    a.line_wrap = static_cast<std::int16_t>(round % 2);
    a.page_headers = static_cast<std::int16_t>(round / 2 % 2);
    a.line_numbers = static_cast<std::int16_t>(round / 4 % 2);
    // The flag stays set from an earlier round unless it is cleared here.
    a.flags &= ~ATTR_LINE_RANGE;
    if (round % 3 == 2) {
      a.flags |= ATTR_LINE_RANGE;
      a.start_line = 4;
      a.end_line = 60;
    }
    const std::string path = "/src/r" + std::to_string(round) + ".c";
    AddFile(path, RandomTokens(random, 300 + random() % 900));

    a.highlight = 1;
    settings.current_printer.reverse_order = 0;
    drawn = {};
    Select(path);
    const std::string forward_text = Print();
    const DrawLog forward = drawn;

    settings.current_printer.reverse_order = 1;
    drawn = {};
    Select(path);
    Print();
    const DrawLog reverse = drawn;
    // Each page's NewFrame counts it: the runs leave the count of pages.
    ASSERT_EQ(forward.page, reverse.page);
    // Page p forward is page count - 1 - p in reverse: of three pages, 0 pairs with 2. Style,
    // place, text and the order of the pieces within the page must all agree.
    for (int page = 0; page < forward.page; ++page) {
      std::vector<std::string> ahead, back;
      for (const DrawnRun& run : forward.runs) {
        if (run.page == page) {
          ahead.push_back(StyleName(run.style) + std::to_string(run.x) + "," +
                          std::to_string(run.y) + run.text);
        }
      }
      for (const DrawnRun& run : reverse.runs) {
        if (run.page == forward.page - 1 - page) {
          back.push_back(StyleName(run.style) + std::to_string(run.x) + "," +
                         std::to_string(run.y) + run.text);
        }
      }
      ASSERT_EQ(ahead, back) << "page " << page;
    }

    a.highlight = 0;
    settings.current_printer.reverse_order = 0;
    // Styles logged by the reverse print would otherwise still be there and fail the check for
    // none.
    drawn = {};
    Select(path);
    EXPECT_EQ(Print(), forward_text);
    EXPECT_TRUE(drawn.styles_set.empty());
  }
}

// Both prints go into one log, so the check for no styles covers both. The first file has no
// language by its name. The second is of the lexer's language with highlighting on, so only the
// hex flag keeps it plain.
TEST_F(HighlightTest, HexDumpsAndOtherLanguagesSetNoStyle) {
  PrintFile("/src/notes.txt", "int f(); /* x */\n");
  ListingAttributes& a = attributes.type_attributes;
  a.flags |= ATTR_HEX_DUMP;
  PrintFile("/src/dump.c", "int f(); /* x */\n");
  EXPECT_TRUE(drawn.styles_set.empty());
  // Shows that something was drawn, since an empty print would also set no style.
  EXPECT_FALSE(drawn.runs.empty());
}

}  // namespace
}  // namespace lw::testing
