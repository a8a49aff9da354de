// The output lines of single files, case by case: line fit and wrap at the
// right edge, line ranges, ranges of the other mode, and hex dump lines and
// pages.
#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "print_run_fixture.h"

namespace lw::testing {
namespace {

// The lines of every page below the header, without the empty slots that
// end a page.
std::vector<std::string> Body(const std::string& output, bool headers = true) {
  std::vector<std::string> lines;
  for (const std::string& page : Pages(output)) {
    std::vector<std::string> slots;
    std::istringstream in(page);
    // A page's blank slots come out as empty strings here, which the loop below relies on to find
    // where the listing ends.
    for (std::string line; std::getline(in, line);) slots.push_back(line);
    while (!slots.empty() && slots.back().empty()) slots.pop_back();
    // The header takes the first three lines, which leaves nine of a 12-line page for the listing.
    // Blanks are popped before this skip, so a page holding no more than its header adds nothing.
    for (std::size_t i = headers ? 3 : 0; i < slots.size(); ++i) lines.push_back(slots[i]);
  }
  return lines;
}

// One file's content and the body lines it must print. The setup starts from the default
// attributes, under which lines are numbered and an overlong line is cut, as the case with an
// empty setup shows.
struct LinesCase {
  const char* name;
  std::string content;
  std::function<void(ListingAttributes&)> setup;
  std::vector<std::string> lines;
};

// Each case gets a fresh fixture, so flags that one setup turns on do not reach the next case.
class ListingLinesTest : public ListingTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ListingLinesTest, PrintsTheseLines) {
  const LinesCase& c = GetParam();
  // The driver copies these options when the run creates its device, so they must be set before
  // PrintFile. The printable area is widened along with them, at 144 units a column and 240 a
  // line; the fixture's own width is 40 columns.
  device_options.columns = 80;
  printer.area = {80 * 144, 12 * 240};
  c.setup(attributes.type_attributes);
  EXPECT_EQ(Body(PrintFile("/src/f.c", c.content)), c.lines);
  // The run must also finish without a message, so a listing that prints the right lines but
  // reports an error still fails.
  EXPECT_THAT(sink.texts(), ::testing::IsEmpty());
}

// 75 characters fill the text of an 80-column line behind its prefix.
const std::string kFull(75, 'a');
// Twenty bytes make one full hex line of 16 and a second line of four.
const std::string k20 = "0123456789abcdefghij";

// Lines count from 1 and the end line is included; an end of -1 runs to the end of the file. The
// flag is added to those already set, so a case can combine it with another range.
void LineRange(ListingAttributes& a, std::int16_t start, std::int16_t end) {
  a.flags |= ATTR_LINE_RANGE;
  a.start_line = start;
  a.end_line = end;
}

// The caller pads the byte column itself. Each byte takes three columns, so 16 bytes take 48: four
// bytes use 12 and need 36 blanks, one byte uses 3 and needs 45. The character column is padded to
// 16.
std::string Hex(std::string bytes_and_blanks, std::string characters) {
  return bytes_and_blanks + "|" + characters + "|";
}

// The names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores. Hex content with a zero byte needs the explicit length, or the string would end
// before that byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListingLinesTest,
    ::testing::Values(
        LinesCase{"full_line_fits",
                  kFull + "\r\nx\r\n",
                  [](ListingAttributes& a) { a.line_wrap = 1; },
                  {"   1 " + kFull, "   2 x"}},
        LinesCase{"one_more_wraps",
                  kFull + "Z\r\nx\r\n",
                  [](ListingAttributes& a) { a.line_wrap = 1; },
                  {"   1 " + kFull, "     Z", "   2 x"}},
        LinesCase{"one_more_is_dropped",
                  kFull + "Z\r\nx\r\n",
                  [](ListingAttributes&) {},
                  {"   1 " + kFull, "   2 x"}},
        // The end line is wrapped over three output lines; the listing stops
        // after its line end all the same.
        LinesCase{"range_ends_after_a_wrapped_end_line",
                  Lines(1, 11) + "line 12 " + kFull + kFull + "\r\n" + Lines(13, 14),
                  [](ListingAttributes& a) {
                    // The end line has 8 + 75 + 75 = 158 characters, which split into 75, 75 and
                    // 8. The first piece holds the 8 characters of its label and 67 of the filler;
                    // the continuations have five blanks in place of a number.
                    a.line_wrap = 1;
                    LineRange(a, 10, 12);
                  },
                  {"  10 line 10", "  11 line 11", "  12 line 12 " + kFull.substr(0, 67),
                   "     " + kFull.substr(0, 75), "     " + kFull.substr(0, 8)}},
        LinesCase{"range_from_the_last_line",
                  Lines(1, 5),
                  [](ListingAttributes& a) { LineRange(a, 5, -1); },
                  {"   5 line 5"}},
        LinesCase{"range_of_the_last_line_alone",
                  Lines(1, 5),
                  [](ListingAttributes& a) { LineRange(a, 5, 5); },
                  {"   5 line 5"}},
        LinesCase{"range_from_line_one",
                  Lines(1, 2),
                  [](ListingAttributes& a) { LineRange(a, 1, -1); },
                  {"   1 line 1", "   2 line 2"}},
        // An address range left in a text listing's record is not looked at.
        LinesCase{"text_with_an_address_range",
                  Lines(1, 3),
                  [](ListingAttributes& a) {
                    // Both addresses lie inside the file, so a listing that obeyed them would lose
                    // text.
                    a.flags |= ATTR_ADDRESS_RANGE;
                    a.start_address = 9;
                    a.end_address = 12;
                  },
                  {"   1 line 1", "   2 line 2", "   3 line 3"}},
        LinesCase{"text_with_an_address_range_and_a_line_range",
                  Lines(1, 3),
                  [](ListingAttributes& a) {
                    // This start address is past the end of the short file, so obeying it would
                    // leave nothing to print; the line range alone must decide.
                    a.flags |= ATTR_ADDRESS_RANGE;
                    a.start_address = 100;
                    LineRange(a, 2, -1);
                  },
                  {"   2 line 2", "   3 line 3"}},
        LinesCase{
            "hex_four_bytes",
            std::string("\x4D\x5A\x90\x00", 4),
            [](ListingAttributes& a) { a.flags |= ATTR_HEX_DUMP; },
            {Hex("000000: 4D 5A 90 00 " + std::string(36, ' '), "MZ.." + std::string(12, ' '))}},
        LinesCase{
            "hex_twenty_bytes",
            k20,
            [](ListingAttributes& a) { a.flags |= ATTR_HEX_DUMP; },
            {Hex("000000: 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 ", k20.substr(0, 16)),
             Hex("000010: 67 68 69 6A " + std::string(36, ' '), "ghij" + std::string(12, ' '))}},
        // The character column clears the top bit: C1 shows as 'A'.
        LinesCase{
            "hex_top_bit_cleared",
            "\xC1\x80\x9F\xFF",
            [](ListingAttributes& a) { a.flags |= ATTR_HEX_DUMP; },
            {Hex("000000: C1 80 9F FF " + std::string(36, ' '), "A..." + std::string(12, ' '))}},
        LinesCase{"hex_one_byte",
                  "x",
                  [](ListingAttributes& a) { a.flags |= ATTR_HEX_DUMP; },
                  {Hex("000000: 78 " + std::string(45, ' '), "x" + std::string(15, ' '))}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

// A single byte must not bring an empty second page with it.
TEST_F(ListingTest, HexDumpOfOneBytePrintsOnePage) {
  attributes.type_attributes.flags |= ATTR_HEX_DUMP;
  device_options.columns = 80;
  printer.area = {80 * 144, 12 * 240};
  EXPECT_EQ(Pages(PrintFile("/bin/x.bin", "x")).size(), 1u);
}

// 288 bytes fill two pages of nine 16-byte lines exactly; reverse order
// prints the same two pages, the second first.
TEST_F(ListingTest, HexDumpOfExactlyTwoPages) {
  attributes.type_attributes.flags |= ATTR_HEX_DUMP;
  device_options.columns = 80;
  printer.area = {80 * 144, 12 * 240};
  // The file is added once and selected anew for each run. The second run expects two pages again,
  // not four, so the first run must have taken its entry off the selection.
  AddFile("/bin/x.bin", std::string(288, 'x'));
  Select("/bin/x.bin");
  std::vector<std::string> forward = Pages(Print());
  ASSERT_EQ(forward.size(), 2u);
  // Address 80 hex is 128, the ninth line of 16 bytes and so the last on page one. Page two starts
  // at 90 hex, which is 144, and its last line is at 110 hex, which is 272.
  EXPECT_THAT(forward[0], ::testing::HasSubstr("\n000080: "));
  EXPECT_THAT(forward[1], ::testing::StartsWith("/bin/x.bin"));
  EXPECT_THAT(forward[1], ::testing::HasSubstr("\n000090: "));
  EXPECT_THAT(forward[1], ::testing::HasSubstr("\n000110: "));
  // The last line is full and nothing follows it, so neither a padded line nor blank slots may
  // come after the data.
  EXPECT_THAT(forward[1], ::testing::EndsWith("|xxxxxxxxxxxxxxxx|\n"));

  settings.current_printer.reverse_order = 1;
  Select("/bin/x.bin");
  std::vector<std::string> reverse = Pages(Print());
  ASSERT_EQ(reverse.size(), 2u);
  // Whole pages are compared, headers included, so each page keeps its forward page number when
  // printed in reverse.
  EXPECT_EQ(reverse[0], forward[1]);
  EXPECT_EQ(reverse[1], forward[0]);
}

}  // namespace
}  // namespace lw::testing
