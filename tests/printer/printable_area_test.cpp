/*
 * Checks where GetPrintableArea takes a printer's page from: the printer's entry in
 * [printable_area] when that is usable, else the page of the fake device. One parameterised test
 * runs good and bad entries through it, and another covers a device that gives no information
 * context, where the caller's area must stay untouched.
 */
#include "printer/printable_area.h"

#include <gtest/gtest.h>

#include "fake_device.h"
#include "printer_fixture.h"
#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::FakeDriver;
using testing::PrinterTest;
using testing::RecordingSink;

const PrinterRecord kPrinter{"Fake", "FAKE", "port", 0};
// The fake device's page: 8 x 10.5 inches.
const PrintableArea kDeviceArea{11520, 15120};

struct Case {
  const char* entry;
  PrintableArea expected;
};

class PrintableAreaTest : public PrinterTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PrintableAreaTest, TakesTwoNumbersOfSixInchesElseTheDevicePage) {
  FakeDriver driver(drivers_);
  RecordingSink sink;
  WriteSettings(std::string("[printable_area]\nFake=") + GetParam().entry + "\n");
  // Matches no expected result, so an area left unset would fail.
  PrintableArea area{1, 1};
  GetPrintableArea(sink, drivers_, files_, kPrinter, area);
  EXPECT_EQ(area.printable_width, GetParam().expected.printable_width);
  EXPECT_EQ(area.printable_height, GetParam().expected.printable_height);
  EXPECT_TRUE(sink.messages.empty());
}

// Six inches is 8640 units, at 1440 to the inch. Exactly 8640 passes, while 8639 in either place,
// or a missing, extra or unreadable number, rejects the whole entry.
INSTANTIATE_TEST_SUITE_P(
    Entries, PrintableAreaTest,
    ::testing::Values(Case{"12240,15840", {12240, 15840}}, Case{"8640, 8640", {8640, 8640}},
                      Case{"12240,8000", kDeviceArea}, Case{"8639,15840", kDeviceArea},
                      Case{"12240", kDeviceArea}, Case{"12240,15840,1", kDeviceArea},
                      Case{"40000,15840", kDeviceArea},  // negative in 16 bits
                      Case{"12240,abc", kDeviceArea}, Case{"?", kDeviceArea}));

TEST_F(PrinterTest, NoInformationContextReportsAndKeepsTheArea) {
  FakeDriver driver(drivers_, {}, false);
  RecordingSink sink;
  // The entry is a good one, yet it is not used: without a context the call reports and stops.
  WriteSettings("[printable_area]\nFake=12240,15840\n");
  PrintableArea area{5, 6};
  GetPrintableArea(sink, drivers_, files_, kPrinter, area);
  EXPECT_EQ(area.printable_width, 5);
  EXPECT_EQ(area.printable_height, 6);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot obtain printer\ninformation context");
  EXPECT_EQ(sink.messages[0].style, MessageStyle{MessageIcon::kError});
  EXPECT_FALSE(sink.messages[0].caption);
}

}  // namespace
}  // namespace lw
