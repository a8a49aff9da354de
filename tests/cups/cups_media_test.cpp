#include "platform/device/cups/cups_media.h"

#include <gtest/gtest.h>

#include "cups/cups_server.h"

namespace lw::device::cups {
namespace {

using testing::CupsServerTest;

class CupsMediaTest : public CupsServerTest {};

// The test queues' sheets are whole points (A4 595 x 842) with margins of a
// quarter inch at the sides and half an inch at top and bottom.
TEST_F(CupsMediaTest, PrintableAreaFollowsTheQueuesDefaultMedia) {
  CupsMedia a4 = CupsDefaultMedia(testing::kA4Queue);
  EXPECT_EQ(a4.from_queue, 1);
  EXPECT_EQ(a4.media, "iso_a4_210x297mm");
  EXPECT_EQ(a4.width, 11900);
  EXPECT_EQ(a4.length, 16840);
  EXPECT_EQ(a4.left, 360);
  EXPECT_EQ(a4.right, 360);
  EXPECT_EQ(a4.top, 720);
  EXPECT_EQ(a4.bottom, 720);
  PrintableArea a4_area = CupsPrintableArea(a4);
  EXPECT_EQ(a4_area.printable_width, 11900 - 720);
  EXPECT_EQ(a4_area.printable_height, 16840 - 1440);

  CupsMedia letter = CupsDefaultMedia(testing::kLetterQueue);
  EXPECT_EQ(letter.from_queue, 1);
  EXPECT_EQ(letter.media, "na_letter_8.5x11in");
  PrintableArea letter_area = CupsPrintableArea(letter);
  EXPECT_EQ(letter_area.printable_width, 12240 - 720);
  EXPECT_EQ(letter_area.printable_height, 15840 - 1440);
}

TEST_F(CupsMediaTest, UnknownQueueGetsTheFallback) {
  CupsMedia media = CupsDefaultMedia("No_Such_Queue");
  EXPECT_EQ(media.from_queue, 0);
  EXPECT_EQ(media.media, FallbackMedia().media);
  PrintableArea area = CupsPrintableArea(media);
  EXPECT_EQ(area.printable_width, 11906 - 720);
  EXPECT_EQ(area.printable_height, 16838 - 720);
}

}  // namespace
}  // namespace lw::device::cups
