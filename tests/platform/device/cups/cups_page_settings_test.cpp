// The page that the CUPS driver draws for a queue's media.
#include <gtest/gtest.h>

#include "platform/device/cups/cups_driver.h"

namespace lw::device::cups {
namespace {

CupsMedia Sheet(std::int16_t landscape) {
  CupsMedia media;
  media.width = 12000;
  media.length = 16000;
  media.left = 100;
  media.bottom = 200;
  media.right = 300;
  media.top = 400;
  media.landscape = landscape;
  return media;
}

TEST(CupsPageSettingsTest, IsTheWholeSheetWithItsMarginsAsBorders) {
  PdfPageSettings portrait = CupsPageSettings(Sheet(0));
  ASSERT_TRUE(portrait.custom.has_value());
  EXPECT_DOUBLE_EQ(PageSize(portrait).width, 600);
  EXPECT_DOUBLE_EQ(PageSize(portrait).height, 800);
  PageBorders borders = Borders(portrait);
  EXPECT_EQ(borders.left, 100);
  EXPECT_EQ(borders.top, 400);
  EXPECT_EQ(borders.right, 300);
  EXPECT_EQ(borders.bottom, 200);
}

// A quarter turn counter-clockwise: the sheet's left edge is the page's top.
TEST(CupsPageSettingsTest, LandscapeTurnsTheSheetAndItsMargins) {
  PdfPageSettings landscape = CupsPageSettings(Sheet(1));
  EXPECT_DOUBLE_EQ(PageSize(landscape).width, 800);
  EXPECT_DOUBLE_EQ(PageSize(landscape).height, 600);
  PageBorders borders = Borders(landscape);
  EXPECT_EQ(borders.left, 200);
  EXPECT_EQ(borders.top, 100);
  EXPECT_EQ(borders.right, 400);
  EXPECT_EQ(borders.bottom, 300);
  PrintableArea area = CupsPrintableArea(Sheet(1));
  EXPECT_EQ(PageSize(landscape).width * 20 - borders.left - borders.right, area.printable_width);
  EXPECT_EQ(PageSize(landscape).height * 20 - borders.top - borders.bottom, area.printable_height);
}

}  // namespace
}  // namespace lw::device::cups
