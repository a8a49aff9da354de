// Text listings read as UTF-8: characters drawn as themselves with their
// widths, every byte outside a valid sequence and every character that
// would change how the line reads in '[XX]' form, wraps, cuts and tabs by
// columns, and the same pages in reverse order.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "highlight_fake_lexer.h"
#include "listing_fixture.h"
#include "platform/unicode_width.h"
#include "platform/utf8.h"

namespace lw::testing {
namespace {

// The lines of every page below its header, without the empty slots that
// end a page.
std::vector<std::string> Body(const std::string& output) {
  std::vector<std::string> lines;
  for (const std::string& page : Pages(output)) {
    std::vector<std::string> slots;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) slots.push_back(line);
    while (!slots.empty() && slots.back().empty()) slots.pop_back();
    for (std::size_t i = 3; i < slots.size(); ++i) lines.push_back(slots[i]);
  }
  return lines;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(text, code);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

struct Utf8Case {
  const char* name;
  std::string content;
  std::function<void(ListingAttributes&, PrintOptions&)> setup;
  std::vector<std::string> lines;
};

class Utf8ListingTest : public ListingTest, public ::testing::WithParamInterface<Utf8Case> {};

// 30 columns: 25 of text behind the line number.
TEST_P(Utf8ListingTest, PrintsTheseLines) {
  const Utf8Case& c = GetParam();
  device_options.columns = 30;
  printer.area = {30 * 144, 12 * 240};
  c.setup(attributes.type_attributes, settings.options);
  const std::string output = PrintFile("/src/f.c", c.content);
  EXPECT_EQ(Body(output), c.lines);
  EXPECT_TRUE(IsUtf8(output));
  EXPECT_THAT(sink.texts(), ::testing::IsEmpty());
}

void Wrap(ListingAttributes& a, PrintOptions&) {
  a.line_wrap = 1;
}
void Cut(ListingAttributes& a, PrintOptions&) {
  a.line_wrap = 0;
}
void BytesOnly(ListingAttributes&, PrintOptions& o) {
  o.utf8 = 0;
}

const std::string k24(24, 'a');
const std::string k25(25, 'a');
const std::string kAcute = "\xcc\x81";    // U+0301, a combining mark
const std::string kHan = "\xe6\xbc\xa2";  // U+6F22, wide

std::string Repeated(const std::string& text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ListingTest,
    ::testing::Values(Utf8Case{"characters_as_themselves",
                               "caf\xc3\xa9 \xce\xa9\xd0\xb6\xe2\x86\x92\xe2\x94\x80" + kHan +
                                   "\xf0\x9f\x98\x80\r\n",
                               Wrap,
                               {"   1 caf\xc3\xa9 \xce\xa9\xd0\xb6\xe2\x86\x92\xe2\x94\x80" + kHan +
                                "\xf0\x9f\x98\x80"}},
                      // A lone 0xFF, a sequence cut by the next character, an overlong
                      // '/', an encoded surrogate: each byte in its [XX] form.
                      Utf8Case{"invalid_bytes",
                               "a\xff"
                               "b\xe2\x82"
                               "c\n\xc0\xaf\xed\xa0\x80\n",
                               Wrap,
                               {"   1 a[FF]b[E2][82]c", "   2 [C0][AF][ED][A0][80]"}},
                      // A right-to-left override, a C1 control, a line separator and a
                      // U+FEFF inside the file show as their bytes.
                      Utf8Case{"reordering_and_hidden_characters",
                               "x\xe2\x80\xae"
                               "y\n\xc2\x85\xe2\x80\xa8\n"
                               "z\xef\xbb\xbf\n",
                               Wrap,
                               {"   1 x[E2][80][AE]y", "   2 [C2][85][E2][80][A8]",
                                "   3 z[EF][BB][BF]"}},
                      Utf8Case{"byte_order_mark_at_the_start_is_not_printed",
                               "\xef\xbb\xbf"
                               "abc\n",
                               Wrap,
                               {"   1 abc"}},
                      // A wide character with one column left moves whole.
                      Utf8Case{"wrap_at_a_wide_character",
                               k24 + kHan + "b\n",
                               Wrap,
                               {"   1 " + k24, "     " + kHan + "b"}},
                      // A mark stays on the line of its character, and goes with it.
                      Utf8Case{"wrap_at_a_character_with_a_mark",
                               k24 + "e" + kAcute + "x\n" + k25 + "e" + kAcute + kAcute + "\n",
                               Wrap,
                               {"   1 " + k24 + "e" + kAcute, "     x", "   2 " + k25,
                                "     e" + kAcute + kAcute}},
                      Utf8Case{"a_mark_at_the_start_of_a_line_rests_on_a_blank",
                               kAcute + "x\n",
                               Wrap,
                               {"   1  " + kAcute + "x"}},
                      // Without wrapping the line ends before what does not fit, marks
                      // and all; the marks of the last character that fits stay.
                      Utf8Case{"cut_lines_end_before_a_character_that_does_not_fit",
                               k24 + kHan + "b\n" + k25 + kAcute + "\n" + k25 + "b" + kAcute + "\n",
                               Cut,
                               {"   1 " + k24, "   2 " + k25 + kAcute, "   3 " + k25}},
                      // Tab stops count columns: after a wide character as after two
                      // narrow ones.
                      Utf8Case{"tabs_after_wide_characters",
                               kHan + "\tx\nab\tx\n" + kHan + kHan + kHan + kHan + "\tx\n",
                               Wrap,
                               {"   1 " + kHan + "      x", "   2 ab      x",
                                "   3 " + kHan + kHan + kHan + kHan + "        x"}},
                      // The line's buffer (240 bytes at 30 columns) keeps a byte for
                      // each free column: the marks that would take those move to
                      // the next line, or end a cut line, and what follows them
                      // still has room.
                      Utf8Case{"a_full_line_buffer_wraps",
                               "e" + Repeated(kAcute, 117) + "\tab\tc\x01\xff\n",
                               Wrap,
                               {"   1 e" + Repeated(kAcute, 105),
                                "      " + Repeated(kAcute, 12) + "       ab      c^A[FF]"}},
                      Utf8Case{"a_full_line_buffer_cuts",
                               "e" + Repeated(kAcute, 117) + "\x01z\ne" + Repeated(kAcute, 117) +
                                   "\tz\n",
                               Cut,
                               {"   1 e" + Repeated(kAcute, 105), "   2 e" + Repeated(kAcute, 105)}},
                      // Off, each byte from 127 on prints as before.
                      Utf8Case{"off_shows_bytes",
                               "caf\xc3\xa9 \xef\xbb\xbf\n",
                               BytesOnly,
                               {"   1 caf[C3][A9] [EF][BB][BF]"}}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

// A character whose bytes the reader's buffer cuts is read whole.
TEST_F(ListingTest, ACharacterCutByTheReadBufferIsReadWhole) {
  attributes.type_attributes.line_numbers = 0;
  attributes.type_attributes.page_headers = 0;
  std::string content;
  for (int i = 0; i < 186; ++i) content += std::string(20, 'x') + "\r\n";
  content += "abc" + kHan + "\r\n";  // 漢 takes bytes 4095 to 4097
  ASSERT_EQ(content.find(kHan), 4095u);
  const std::string output = PrintFile("/src/f.c", content);
  EXPECT_THAT(output, ::testing::HasSubstr("\nabc" + kHan + "\n"));
  EXPECT_THAT(output, ::testing::Not(::testing::HasSubstr("[")));
}

// The header's name is decoded as the listing is: characters as
// themselves, measured in columns, invalid bytes and reordering characters
// in [XX] form.
TEST_F(ListingTest, TheHeaderNameIsDecodedAsTheListingIs) {
  std::string output = PrintFile("/src/" + kHan + kHan + "\xe2\x80\xae\xff.c", "x\n");
  EXPECT_EQ(output.substr(0, output.find('\n')),
            "/src/" + kHan + kHan + "[E2][80][AE][FF].c" + std::string(31 - 27, ' ') + "Page    1");
}

// Pieces whose widths and forms differ: wide and combining characters,
// invalid and reordering bytes, tabs, line ends and form feeds.
std::string RandomUtf8Source(std::mt19937& random, std::size_t size) {
  static const std::vector<std::string> kPieces = {
      "\r\n", "\n",       "\t",           "\f",           "a",          "bc",
      " ",    kHan,       kHan + kHan,    kAcute,         "e" + kAcute, "\xc3\xa9",
      "\xff", "\xe2\x82", "\xe2\x80\xae", "\xef\xbb\xbf", "\x01",       "\xf0\x9f\x98\x80"};
  std::string text;
  while (text.size() < size) text += kPieces[random() % kPieces.size()];
  return text;
}

// Reverse order prints the very pages of forward order, last first, when
// pages end inside wrapped lines of wide characters and marks.
TEST_F(ListingTest, ReverseOrderOfAUtf8ListingIsForwardBackwards) {
  std::mt19937 random(11);
  for (int round = 0; round < 24; ++round) {
    ListingAttributes& a = attributes.type_attributes;
    a.line_wrap = round % 2;
    a.line_numbers = (round / 2) % 2;
    a.tab_size = static_cast<std::int16_t>(2 + round % 7);
    const std::string path = "/src/r" + std::to_string(round) + ".c";
    AddFile(path, RandomUtf8Source(random, 300 + random() % 3000));
    settings.current_printer.reverse_order = 0;
    Select(path);
    std::vector<std::string> forward = Pages(Print());
    settings.current_printer.reverse_order = 1;
    Select(path);
    std::vector<std::string> reverse = Pages(Print());
    std::reverse(reverse.begin(), reverse.end());
    ASSERT_EQ(forward, reverse) << "round " << round;
  }
  EXPECT_THAT(sink.texts(), ::testing::IsEmpty());
}

// The cell width of each character of valid UTF-8 `text`.
std::vector<std::uint8_t> WidthsOf(std::string_view text) {
  std::vector<std::uint8_t> widths;
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(text, code);
    if (length == 0) return {};
    widths.push_back(CharacterWidth(code));
    text.remove_prefix(length);
  }
  return widths;
}

// Every line, header included, is drawn with the width of each of its
// characters, however they came on it: continuation lines that begin with
// a wide character or a mark, lines cut before a wide character, a line
// range that begins inside the file, highlighted lines, tabs, '^X' and
// '[XX]' forms among characters.
TEST_F(ListingTest, Utf8LinesAreDrawnWithTheWidthsOfTheirCharacters) {
  struct Setup {
    const char* name;
    bool wrap;
    bool numbers;
    int tab_size;
    int start_line;  // 0: no line range
    bool highlight;
  };
  const Setup setups[] = {
      {"wrapped", true, true, 8, 0, false},
      {"cut", false, true, 8, 0, false},
      {"wrapped_without_numbers", true, false, 3, 0, false},
      {"line_range_from_inside_the_file", true, true, 4, 7, false},
      {"cut_line_range", false, false, 8, 5, false},
      {"highlighted", true, true, 8, 0, true},
      {"highlighted_cut", false, true, 5, 3, true},
  };
  // Wide characters and marks at the right edge of 30 columns, with and
  // without the line number's 5, then random pieces.
  std::string fixed;
  for (int k = 18; k <= 30; ++k) {
    fixed += std::string(k, 'a') + kHan + kHan + "b\n";
    fixed += std::string(k, 'a') + "e" + kAcute + kAcute + "\xe2\x80\xae" + kHan + "\n";
    fixed += std::string(k, 'a') + "\x01" + kHan + "\t" + kAcute + "x\xff" + kHan + "\n";
  }
  syntax = FakeLexer();
  device_options.columns = 30;
  printer.area = {30 * 144, 12 * 240};
  std::mt19937 random(5);
  for (const Setup& setup : setups) {
    ListingAttributes& a = attributes.type_attributes;
    a.line_wrap = setup.wrap;
    a.line_numbers = setup.numbers;
    a.tab_size = static_cast<std::int16_t>(setup.tab_size);
    a.highlight = setup.highlight;
    a.flags = setup.start_line > 0 ? a.flags | ATTR_LINE_RANGE : a.flags & ~ATTR_LINE_RANGE;
    a.start_line = setup.start_line;
    a.end_line = -1;
    drawn.cell_lines.clear();
    selection.entries.clear();
    const std::string path = "/src/" + kHan + "w" + std::string(setup.name) + ".c";
    PrintFile(path, fixed + RandomUtf8Source(random, 4000) + "\n/* " + kHan + " */ \"" + kHan +
                        "\" int" + kAcute + "\n");
    ASSERT_FALSE(drawn.cell_lines.empty()) << setup.name;
    for (const DrawnCells& line : drawn.cell_lines) {
      ASSERT_EQ(line.cells, WidthsOf(line.text)) << setup.name << ": " << line.text;
    }
  }
  EXPECT_THAT(sink.texts(), ::testing::IsEmpty());
}

// Lines of more columns than a cell's width can record: what stops a run
// (a line end, a tab, a control) after a character beyond ASCII is
// formatted as itself, not taken into the run, and runs longer than 255
// columns wrap and cut where the line ends, each character drawn with its
// width.
TEST_F(ListingTest, WideLinesStopTheirRunsAtWhatEndsThem) {
  device_options.columns = 300;
  printer.area = {300 * 144, 12 * 240};
  const std::string e = "\xc3\xa9";
  const std::string content = e + "\nb" + e + "\tc" + e + "\x01\n" + Repeated(e, 296) + "\n" +
                              Repeated(e, 293) + kHan + kHan + "\n";
  const std::vector<std::string> start = {"   1 " + e, "   2 b" + e + "      c" + e + "^A"};
  std::vector<std::string> cut = start;
  cut.insert(cut.end(), {"   3 " + Repeated(e, 295), "   4 " + Repeated(e, 293) + kHan});
  std::vector<std::string> wrapped = start;
  wrapped.insert(wrapped.end(), {"   3 " + Repeated(e, 295), "     " + e,
                                 "   4 " + Repeated(e, 293) + kHan, "     " + kHan});
  attributes.type_attributes.line_wrap = 0;
  EXPECT_EQ(Body(PrintFile("/src/cut.c", content)), cut);
  attributes.type_attributes.line_wrap = 1;
  EXPECT_EQ(Body(PrintFile("/src/wrapped.c", content)), wrapped);
  ASSERT_FALSE(drawn.cell_lines.empty());
  for (const DrawnCells& line : drawn.cell_lines) {
    EXPECT_EQ(line.cells, WidthsOf(line.text)) << line.text;
  }
  EXPECT_THAT(sink.texts(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace lw::testing
