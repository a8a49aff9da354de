// Reverse order prints the very pages of forward order, last first, for
// any mix of bytes: the formatting pass and its page table agree with the
// forward layout.
#include <gmock/gmock.h>

#include <random>

#include "listing_fixture.h"

namespace lw::testing {
namespace {

// Gives at least the size asked for, and one byte more when a line end pair is added at the last
// place. A byte listed several times in the table is drawn more often, and carriage returns and
// line feeds can also come up singly.
std::string RandomSource(std::mt19937& random, std::size_t size) {
  static const std::string kBytes = "\r\n\r\n\r\n\t\t\f\x01\x1b\x7f\x8d\xff  abcdefghijklmnop";
  std::string text;
  while (text.size() < size) {
    if (random() % 4 == 0) {
      // About a quarter of the steps add a whole line end, so the sources have many lines.
      text += "\r\n";
    } else {
      text += kBytes[random() % kBytes.size()];
    }
  }
  return text;
}

struct OrderCase {
  std::int16_t line_numbers;
  std::int16_t line_wrap;
  std::int16_t page_headers;
  bool line_range;
};

class PageOrderTest : public ListingTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PageOrderTest, ReverseIsForwardBackwards) {
  const OrderCase& c = GetParam();
  // The fixed seed gives every case the same sources on each run, so a failing round can be
  // repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::string source = RandomSource(random, 200 + random() % 3000);
    ListingAttributes& a = attributes.type_attributes;
    a.line_numbers = c.line_numbers;
    a.line_wrap = c.line_wrap;
    a.page_headers = c.page_headers;
    // Tab sizes run from 2 to 16 over the first 15 rounds, then start again at 2.
    a.tab_size = static_cast<std::int16_t>(2 + round % 15);
    if (c.line_range) {
      a.flags |= ATTR_LINE_RANGE;
      a.start_line = 3;
      a.end_line = 40;
    }
    // A new path each round keeps the files apart, while both orders of one round read the same
    // file.
    std::string path = "/src/r" + std::to_string(round) + ".c";
    AddFile(path, source);
    settings.current_printer.reverse_order = 0;
    Select(path);
    std::vector<std::string> forward = Pages(Print());
    settings.current_printer.reverse_order = 1;
    Select(path);
    std::vector<std::string> reverse = Pages(Print());
    // Pages drops the form feed lines between pages, so a page compares equal whether or not it
    // was printed last.
    std::reverse(reverse.begin(), reverse.end());
    ASSERT_EQ(forward, reverse) << "round " << round;
  }
  EXPECT_EQ(sink.texts(), std::vector<std::string>{});
}

// Wrapping, line numbers and headers each change how many source lines fit on a page, and so where
// the pages break.
INSTANTIATE_TEST_SUITE_P(Attributes, PageOrderTest,
                         ::testing::Values(OrderCase{1, 0, 1, false}, OrderCase{0, 0, 1, false},
                                           OrderCase{1, 1, 1, false}, OrderCase{0, 1, 0, false},
                                           OrderCase{1, 1, 1, true}, OrderCase{1, 0, 0, true}));

struct LastByteCase {
  const char* name;
  std::string content;  // no final line end
  std::string last;     // the file's last output line
};

// A file that ends without a line end on a byte that moves to a
// continuation line: the continuation is printed in both orders.
TEST_F(ListingTest, ReverseKeepsALastByteThatWrapsAtTheEndOfTheFile) {
  device_options.columns = 80;
  printer.area = {80 * 144, 12 * 240};
  ListingAttributes& a = attributes.type_attributes;
  a.line_wrap = 1;
  // Without headers a page's lines are all listing lines.
  a.page_headers = 0;
  const std::string x73(73, 'x'), x74(74, 'x'), x75(75, 'x');
  // The text is 75 columns wide. A visible form moves to the next line whole: 73 + 4 columns for
  // [8D] and 74 + 2 for ^A both pass the edge. In the last case 151 characters split into 75, 75
  // and 1.
  const LastByteCase cases[] = {
      {"letter", x75 + "x", "     x"},
      {"hex_form", x73 + "\x8D", "     [8D]"},
      {"caret_pair", x74 + "\x01", "     ^A"},
      {"after_a_tab", x75 + "\tm", "     m"},
      {"wrapped_twice", x75 + x75 + "y", "     y"},
  };
  for (const LastByteCase& c : cases) {
    const std::string path = std::string("/src/") + c.name + ".c";
    AddFile(path, c.content);
    settings.current_printer.reverse_order = 0;
    Select(path);
    const std::vector<std::string> forward = Pages(Print());
    settings.current_printer.reverse_order = 1;
    Select(path);
    std::vector<std::string> reverse = Pages(Print());
    std::reverse(reverse.begin(), reverse.end());
    // Forward order is checked by itself, since two orders that both lost the byte would still
    // agree. The leading newline requires the continuation to be a line of its own, below another
    // on the same page.
    EXPECT_THAT(forward.back(), ::testing::HasSubstr("\n" + c.last + "\n")) << c.name;
    EXPECT_EQ(forward, reverse) << c.name;
  }
}

}  // namespace
}  // namespace lw::testing
