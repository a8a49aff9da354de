#include "printer/current_printer.h"

#include <gtest/gtest.h>

#include "printer/printer_settings_writers.h"
#include "printer_fixture.h"

namespace lw {
namespace {

using testing::PrinterTest;

const char kWinIni[] = "[windows]\ndevice=Laser,CUPS,ipp://host/laser\n";

struct Case {
  const char* name;
  std::string settings;
  std::string win_ini;
  PrinterRecord expected;
};

class LoadCurrentPrinterTest : public PrinterTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LoadCurrentPrinterTest, TakesTheSavedChoiceElseTheDefaultDevice) {
  WriteSettings(GetParam().settings);
  WriteWinIni(GetParam().win_ini);
  PrinterRecord printer{"old", "OLD", "old", 1};
  LoadCurrentPrinter(files_, printer);
  const PrinterRecord& expected = GetParam().expected;
  EXPECT_EQ(printer.device_name, expected.device_name);
  EXPECT_EQ(printer.driver_name, expected.driver_name);
  EXPECT_EQ(printer.port_name, expected.port_name);
  if (HasPrinter(expected)) {
    EXPECT_EQ(printer.reverse_order, expected.reverse_order);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadCurrentPrinterTest,
    ::testing::Values(
        Case{"Saved", "[general]\nprinter=Mine,PDF,/out,y\n", kWinIni, {"Mine", "PDF", "/out", 1}},
        Case{"SavedExtraFields",
             "[general]\nprinter=Mine,PDF,/out,n,x\n",
             kWinIni,
             {"Mine", "PDF", "/out", 0}},
        Case{"SavedUpperCaseFlagIsOff",
             "[general]\nprinter=Mine,PDF,/out,Y\n",
             kWinIni,
             {"Mine", "PDF", "/out", 0}},
        Case{"ThreeSavedFieldsGiveTheDefault",
             "[general]\nprinter=Mine,PDF,/out\n",
             kWinIni,
             {"Laser", "CUPS", "ipp://host/laser", 0}},
        Case{"NoSettings", "", kWinIni, {"Laser", "CUPS", "ipp://host/laser", 0}},
        Case{"FourDeviceFields", "", "[windows]\ndevice=Laser,CUPS,ipp://x,15\n", {}},
        Case{"TwoDeviceFields", "", "[windows]\ndevice=Laser,CUPS\n", {}},
        Case{"MissingDevice", "", "[windows]\n", {}},
        Case{"MissingMarker", "", "[windows]\ndevice=?Laser,CUPS,x\n", {}},
        Case{"NoWinIni", "", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterTest, SavedChoiceWithAwkwardNamesLoadsBackAsSaved) {
  WriteWinIni(kWinIni);
  PrinterRecord saved{"Laser (2nd \"floor\")", "CUPS", "ipp://host/a(b)", 1};
  ASSERT_EQ(SavePrinterChoice(files_, saved), 1);
  PrinterRecord printer;
  LoadCurrentPrinter(files_, printer);
  EXPECT_EQ(printer.device_name, saved.device_name);
  EXPECT_EQ(printer.driver_name, saved.driver_name);
  EXPECT_EQ(printer.port_name, saved.port_name);
  EXPECT_EQ(printer.reverse_order, 1);
}

}  // namespace
}  // namespace lw
