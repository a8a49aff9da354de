// Reverse order prints the very pages of forward order, last first, for
// any mix of bytes: the formatting pass and its page table agree with the
// forward layout.
#include <random>

#include "listing_fixture.h"

namespace lw::testing {
namespace {

std::string RandomSource(std::mt19937& random, std::size_t size) {
  static const std::string kBytes = "\r\n\r\n\r\n\t\t\f\x01\x1b\x7f\x8d\xff  abcdefghijklmnop";
  std::string text;
  while (text.size() < size) {
    if (random() % 4 == 0) {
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
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::string source = RandomSource(random, 200 + random() % 3000);
    ListingAttributes& a = attributes.type_attributes;
    a.line_numbers = c.line_numbers;
    a.line_wrap = c.line_wrap;
    a.page_headers = c.page_headers;
    a.tab_size = static_cast<std::int16_t>(2 + round % 15);
    if (c.line_range) {
      a.flags |= ATTR_LINE_RANGE;
      a.start_line = 3;
      a.end_line = 40;
    }
    std::string path = "/src/r" + std::to_string(round) + ".c";
    AddFile(path, source);
    settings.current_printer.reverse_order = 0;
    Select(path);
    std::vector<std::string> forward = Pages(Print());
    settings.current_printer.reverse_order = 1;
    Select(path);
    std::vector<std::string> reverse = Pages(Print());
    std::reverse(reverse.begin(), reverse.end());
    ASSERT_EQ(forward, reverse) << "round " << round;
  }
  EXPECT_EQ(sink.texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Attributes, PageOrderTest,
                         ::testing::Values(OrderCase{1, 0, 1, false}, OrderCase{0, 0, 1, false},
                                           OrderCase{1, 1, 1, false}, OrderCase{0, 1, 0, false},
                                           OrderCase{1, 1, 1, true}, OrderCase{1, 0, 0, true}));

}  // namespace
}  // namespace lw::testing
