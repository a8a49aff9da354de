/*
 * Checks that page range text survives a parse and write round trip or is refused, and that the
 * parsed ranges pick the right pages.
 */
#include "platform/device/job_options.h"

#include <gtest/gtest.h>

namespace lw::device {
namespace {

TEST(PageRanges, ParseAndWriteBack) {
  struct Case {
    const char* text;
    // Differs from the text where the written form is shorter: "2-2" comes back as "2".
    const char* written;  // nullptr: refused
  } cases[] = {
      {"7", "7"},       {"1-3,7", "1-3,7"}, {"10-", "10-"},           {"2-2", "2"},
      {"3-1", nullptr}, {"0", nullptr},     {"-3", nullptr},          {"", nullptr},
      {"1,", nullptr},  {"1,,2", nullptr},  {"1-2-3", nullptr},       {"a", nullptr},
      {"+1", nullptr},  {" 1", nullptr},    {"99999999999", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::vector<PageRange>> ranges = ParsePageRanges(c.text);
    if (c.written == nullptr) {
      EXPECT_FALSE(ranges) << c.text;
    } else {
      // Ends the test on a refusal, since the next line dereferences the result.
      ASSERT_TRUE(ranges) << c.text;
      EXPECT_EQ(PageRangesText(*ranges), c.written);
    }
  }
}

TEST(PageRanges, SelectPages) {
  const std::vector<PageRange> ranges = *ParsePageRanges("2-3,7,10-");
  std::vector<int> selected;
  // Runs past 10 so that the open range "10-" has to take 11 and 12 too.
  for (int page = 1; page <= 12; ++page) {
    if (PageSelected(ranges, page)) selected.push_back(page);
  }
  EXPECT_EQ(selected, (std::vector<int>{2, 3, 7, 10, 11, 12}));
  // No ranges at all means no restriction, though empty text is refused by the parser.
  EXPECT_TRUE(PageSelected({}, 1234));
}

}  // namespace
}  // namespace lw::device
