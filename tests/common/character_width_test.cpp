// Character widths from the generated Unicode tables, and the text measures
// built on them.
#include <gtest/gtest.h>

#include <string>

#include "platform/unicode_width.h"

namespace lw {
namespace {

TEST(CharacterWidth, FollowsEastAsianWidthAndGeneralCategory) {
  struct Case {
    char32_t code;
    int width;
  };
  const Case cases[] = {
      {U'a', 1},   {0x00E9, 1},  {0x0416, 1},   {0x2192, 1}, {0x2500, 1}, {0x0301, 0},
      {0x20DD, 0}, {0x200B, 0},  {0x200D, 0},   {0x2060, 1}, {0x6F22, 2}, {0x3000, 2},
      {0xFF21, 2}, {0x1F600, 2}, {0x20000, 2},  {0x3099, 0},  // a mark inside a wide block stays a
                                                              // mark
      {0xAC00, 2}, {0xFFFD, 1},  {0x10FFFF, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterWidth(c.code), c.width) << std::hex << static_cast<unsigned>(c.code);
  }
}

// The table of the Basic Multilingual Plane is built apart from the look-up
// in the Unicode ranges that the other planes use: they must agree.
TEST(CharacterWidth, PlaneTableAgreesWithTheRanges) {
  const std::uint8_t* plane = width_detail::PlaneWidths();
  for (char32_t code = 0; code < 0x10000; ++code) {
    ASSERT_EQ(plane[code], width_detail::LookUpWidth(code))
        << std::hex << static_cast<unsigned>(code);
  }
}

TEST(CharacterWidth, TextIsMeasuredAndCutBetweenCharacters) {
  const std::string text =
      "a\xe6\xbc\xa2"
      "e\xcc\x81"
      "b";  // a 漢 é b
  EXPECT_EQ(TextColumns(text), 5);
  EXPECT_EQ(FittingBytes(text, 2), 1u);  // 漢 does not fit in one column left
  EXPECT_EQ(FittingBytes(text, 4), 7u);  // e keeps its mark
  EXPECT_EQ(FittingBytes(text, 5), text.size());
}

}  // namespace
}  // namespace lw
