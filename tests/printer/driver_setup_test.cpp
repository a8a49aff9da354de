/*
 * Checks what RunDriverSetup shows and returns for a driver that is not registered, one that has a
 * device_mode callback and one that has none. Each test makes its own registry and RecordingSink,
 * so the messages it asserts come from its single call.
 */
#include "printer/driver_setup.h"

#include <gtest/gtest.h>

#include "platform/device/driver_registry.h"
#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::RecordingSink;

TEST(RunDriverSetup, MissingDriverReportsItsLibraryAndCode) {
  RecordingSink sink;
  device::DriverRegistry drivers;
  EXPECT_EQ(RunDriverSetup(nullptr, sink, drivers, {"Laser", "NOSUCH", "LPT1:", 0}), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "Cannot load print driver\nlibrary 'NOSUCH.DRV'\n(Error code 2)");
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
  EXPECT_TRUE(sink.beeps.empty());
}

TEST(RunDriverSetup, CallsTheDriversSetupWithOwnerDeviceAndPort) {
  RecordingSink sink;
  device::DriverRegistry drivers;
  int owner = 0;
  std::vector<std::string> calls;
  device::Driver driver;
  driver.name = "SETUP";
  driver.device_mode = [&](void* window, const std::string& device, const std::string& port) {
    EXPECT_EQ(window, &owner);
    calls.push_back(device + "|" + port);
    return 1;
  };
  // The callback refers to owner and calls, so both are declared earlier and outlive the
  // registration.
  device::ScopedDriver scoped(drivers, driver);
  // The registry holds "SETUP" and the printer names "setup", so the lookup has to ignore case.
  EXPECT_EQ(RunDriverSetup(&owner, sink, drivers, {"Laser", "setup", "ipp://l", 0}), 1);
  EXPECT_EQ(calls, std::vector<std::string>{"Laser|ipp://l"});
  EXPECT_TRUE(sink.messages.empty());
}

TEST(RunDriverSetup, DriverWithoutSetupSaysItHasNoSettings) {
  RecordingSink sink;
  device::DriverRegistry drivers;
  device::Driver driver;
  driver.name = "PLAIN";
  device::ScopedDriver scoped(drivers, driver);
  // The driver is found but its device_mode is empty: the result is 0 as for a missing driver,
  // with an information message instead of an error.
  EXPECT_EQ(RunDriverSetup(nullptr, sink, drivers, {"Laser", "PLAIN", "x", 0}), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "The text printer has no settings\nto set up");
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kInformation));
}

}  // namespace
}  // namespace lw
