#include "platform/device/pdf/sheet_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lw::device {
namespace {

constexpr PageSizePoints kA4{595.276, 841.89};

// Every page placed lies inside the sheet and clear of the others.
void ExpectInsideAndApart(const SheetLayout& layout, PageSizePoints page) {
  for (std::size_t i = 0; i < layout.slots.size(); ++i) {
    const SheetSlot& a = layout.slots[i];
    EXPECT_GE(a.x, -1e-9);
    EXPECT_GE(a.y, -1e-9);
    EXPECT_LE(a.x + page.width * a.scale, layout.sheet.width + 1e-6);
    EXPECT_LE(a.y + page.height * a.scale, layout.sheet.height + 1e-6);
    for (std::size_t j = i + 1; j < layout.slots.size(); ++j) {
      const SheetSlot& b = layout.slots[j];
      const bool apart =
          a.x + page.width * a.scale <= b.x + 1e-6 || b.x + page.width * b.scale <= a.x + 1e-6 ||
          a.y + page.height * a.scale <= b.y + 1e-6 || b.y + page.height * b.scale <= a.y + 1e-6;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
}

TEST(SheetLayout, TwoUpTurnsTheSheetAndFillsIt) {
  const SheetLayout two = LayOutSheet(kA4, 2);
  EXPECT_DOUBLE_EQ(two.sheet.width, kA4.height);
  EXPECT_DOUBLE_EQ(two.sheet.height, kA4.width);
  ASSERT_EQ(two.slots.size(), 2u);
  // An A-series page halves into two of the next size: 1/sqrt(2), filling
  // the sheet edge to edge.
  EXPECT_NEAR(two.slots[0].scale, 1 / std::sqrt(2.0), 1e-3);
  EXPECT_LT(two.slots[0].x, two.slots[1].x);
  EXPECT_DOUBLE_EQ(two.slots[0].y, two.slots[1].y);
  ExpectInsideAndApart(two, kA4);

  // Landscape pages go one above the other, the first on top.
  const PageSizePoints across{kA4.height, kA4.width};
  const SheetLayout stacked = LayOutSheet(across, 2);
  EXPECT_DOUBLE_EQ(stacked.sheet.width, kA4.width);
  ASSERT_EQ(stacked.slots.size(), 2u);
  EXPECT_GT(stacked.slots[0].y, stacked.slots[1].y);
  ExpectInsideAndApart(stacked, across);
}

TEST(SheetLayout, FourUpInTwoRowsAndOneUpAsItIs) {
  const PageSizePoints letter{612, 792};
  const SheetLayout four = LayOutSheet(letter, 4);
  EXPECT_DOUBLE_EQ(four.sheet.width, 612);
  ASSERT_EQ(four.slots.size(), 4u);
  EXPECT_DOUBLE_EQ(four.slots[0].scale, 0.5);
  // Reading order: the top row left to right, then the bottom row.
  EXPECT_LT(four.slots[0].x, four.slots[1].x);
  EXPECT_GT(four.slots[1].y, four.slots[2].y);
  EXPECT_DOUBLE_EQ(four.slots[2].x, four.slots[0].x);
  ExpectInsideAndApart(four, letter);

  const SheetLayout one = LayOutSheet(letter, 1);
  ASSERT_EQ(one.slots.size(), 1u);
  EXPECT_EQ(one.slots[0].scale, 1);
  EXPECT_EQ(one.slots[0].x, 0);
  EXPECT_EQ(one.slots[0].y, 0);
}

}  // namespace
}  // namespace lw::device
