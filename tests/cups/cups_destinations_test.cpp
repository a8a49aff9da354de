/*
 * Checks what ListCupsDestinations returns for the test server's three queues: their order, the
 * port of each and the single default.
 */
#include "platform/device/cups/cups_destinations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cups/cups_server.h"

namespace lw::device::cups {
namespace {

using testing::CupsServerTest;

class CupsDestinations : public CupsServerTest {};

TEST_F(CupsDestinations, ListsEveryQueueWithItsPortAndTheDefault) {
  std::vector<CupsDestination> destinations = ListCupsDestinations();
  // Fatal on a mismatch, since the fixed indexes below would read past the end of a shorter list.
  ASSERT_EQ(destinations.size(), 3u);

  EXPECT_EQ(destinations[0].queue_name, testing::kRefusingQueue);
  EXPECT_EQ(destinations[0].is_default, 0);
  EXPECT_EQ(destinations[1].queue_name, testing::kA4Queue);
  EXPECT_EQ(destinations[1].port, "file://" + testing::OutputFile(testing::kA4Queue));
  EXPECT_EQ(destinations[1].is_default, 1);
  EXPECT_EQ(destinations[2].queue_name, testing::kLetterQueue);
  EXPECT_EQ(destinations[2].port, "file://" + testing::OutputFile(testing::kLetterQueue));
  EXPECT_EQ(destinations[2].is_default, 0);
}

TEST_F(CupsDestinations, PortOfAQueueWithCredentialsDoesNotShowThem) {
  std::vector<CupsDestination> destinations = ListCupsDestinations();
  ASSERT_FALSE(destinations.empty());
  // Entry 0 is the refusing queue, as the test above pins; comparing the whole URI makes any user
  // name or password before the host fail.
  EXPECT_EQ(destinations[0].port, "ipp://127.0.0.1:9/ipp/print");
}

}  // namespace
}  // namespace lw::device::cups
