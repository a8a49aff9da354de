#include <cups/cups.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/device/cups/cups_destinations.h"
#include "platform/device/cups/cups_driver.h"
#include "platform/device/cups/cups_job.h"
#include "platform/device/cups/cups_media.h"
#include "platform/device/cups/cups_setup.h"
#include "support/recording_sink.h"

namespace lw::device::cups {
namespace {

// libcups keeps the server it was told of; point it at a socket that does
// not exist for the time of a test.
class NoCupsServer : public ::testing::Test {
 protected:
  void SetUp() override { cupsSetServer("/nonexistent/listwright/cups.sock"); }
  void TearDown() override { cupsSetServer(nullptr); }

  lw::testing::RecordingSink sink_;
};

TEST_F(NoCupsServer, ListingGivesNothingAtOnceAndSaysNothing) {
  ::testing::internal::CaptureStderr();
  auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(ListCupsDestinations().empty());
  auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_LT(waited, std::chrono::seconds(2)) << "a missing server must not stall the program";
}

TEST_F(NoCupsServer, QueueCallsFailQuietly) {
  ::testing::internal::CaptureStderr();
  CupsJob job;
  EXPECT_EQ(job.Create("Office", "MOX - main.c"), 0);
  EXPECT_EQ(job.failure_reason(), "the print server cannot be reached");
  EXPECT_EQ(job.CheckJob(), 0);
  EXPECT_EQ(CupsDefaultMedia("Office").from_queue, 0);
  CupsSetup setup;
  EXPECT_EQ(ReadCupsSetup("Office", setup), 0);
  EXPECT_EQ(SaveCupsSetup("Office", setup), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(NoCupsServer, DriverGivesNoContextAndNoSetUp) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(CreateCupsDeviceContext("Office", false), nullptr);
  EXPECT_EQ(CreateCupsDeviceContext("Office", true), nullptr);
  bool shown = false;
  CupsSetupHooks hooks;
  hooks.editor = [&](void*, const std::string&, CupsSetup&) {
    shown = true;
    return 1;
  };
  std::vector<CupsSetupFailure> failures;
  hooks.reporter = [&](CupsSetupFailure failure, const std::string& queue) {
    EXPECT_EQ(queue, "Office");
    failures.push_back(failure);
  };
  EXPECT_EQ(CupsDriver(fonts::DiscoverFixedPitchFaces, hooks).device_mode(nullptr, "Office", ""),
            0);
  EXPECT_FALSE(shown);
  EXPECT_EQ(failures, std::vector<CupsSetupFailure>{CupsSetupFailure::kNoServer});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(sink_.messages.empty());
}

}  // namespace
}  // namespace lw::device::cups
