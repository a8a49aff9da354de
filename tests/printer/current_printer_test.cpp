/*
 * Checks how the current printer is worked out from two stored texts: the choice saved under
 * [general] in the settings and, when that is missing or too short, the default device under
 * [windows] in the system profile. Each test writes those texts through the fixture, then has
 * LoadCurrentPrinter fill a record from the same files_. For a PDF printer a third source comes
 * in, the folder saved by its set-up, which replaces the port. The last test writes the choice
 * with SavePrinterChoice instead of by hand, so writer and reader are held to one format.
 */
#include "printer/current_printer.h"

#include <gtest/gtest.h>

#include "platform/device/pdf/pdf_device_settings.h"
#include "printer/printer_settings_writers.h"
#include "printer_fixture.h"

namespace lw {
namespace {

using testing::PrinterTest;

// The default device differs from the "Mine" of the saved choices in the first suite, so the
// loaded name tells which source was used.
const char kWinIni[] = "[windows]\ndevice=Laser,CUPS,ipp://host/laser\n";

struct Case {
  // Also the suffix of the test's name, so it must be unique in its suite and made of letters and
  // digits.
  const char* name;
  std::string settings;
  std::string win_ini;
  // An empty record means that no printer is found.
  PrinterRecord expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one PrinterTest already has.
class LoadCurrentPrinterTest : public PrinterTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LoadCurrentPrinterTest, TakesTheSavedChoiceElseTheDefaultDevice) {
  WriteSettings(GetParam().settings);
  WriteWinIni(GetParam().win_ini);
  // Starts with old values, so a load that finds no printer passes only if it clears the three
  // names instead of leaving them.
  PrinterRecord printer{"old", "OLD", "old", 1};
  LoadCurrentPrinter(files_, printer);
  const PrinterRecord& expected = GetParam().expected;
  EXPECT_EQ(printer.device_name, expected.device_name);
  EXPECT_EQ(printer.driver_name, expected.driver_name);
  EXPECT_EQ(printer.port_name, expected.port_name);
  // Without a printer the order flag means nothing, and its value is left open.
  if (HasPrinter(expected)) {
    EXPECT_EQ(printer.reverse_order, expected.reverse_order);
  }
}

// A saved choice needs four fields, and a fifth is ignored; with three, the default device is
// taken. Only a lower-case y turns reverse order on, so "Mine,PDF,/out,Y" loads with 0. The
// default device is stricter: it must have exactly three fields, and both two and four give no
// printer. It always loads with reverse order 0.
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

// A PDF printer writes into the folder its set-up saved, whatever port the
// printer choice or the system profile gives with it (a set-up confirmed in
// a Printer Setup that was then cancelled leaves the old folder saved in
// the choice): the current printer's port is that folder. No other
// printer's port changes.
struct SetUpCase {
  const char* name;
  std::string settings;
  std::string win_ini;
  std::string set_up_device;  // the device whose PDF set-up chose /chosen
  PrinterRecord expected;
};

class PdfSetUpFolderTest : public PrinterTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(PdfSetUpFolderTest, IsThePortOfThePdfPrinter) {
  WriteSettings(GetParam().settings);
  WriteWinIni(GetParam().win_ini);
  // Saves the set-up under the case's own device name, which need not be the current printer's. If
  // the save failed, /chosen could not turn up as a port, so the case stops here.
  ASSERT_EQ(device::SavePdfDeviceSettings(files_, GetParam().set_up_device,
                                          device::DefaultPdfPageSettings(), "/chosen"),
            1);
  PrinterRecord printer;
  LoadCurrentPrinter(files_, printer);
  const PrinterRecord& expected = GetParam().expected;
  EXPECT_EQ(printer.device_name, expected.device_name);
  EXPECT_EQ(printer.driver_name, expected.driver_name);
  EXPECT_EQ(printer.port_name, expected.port_name);
  // Compared in every case, since each one here ends with a printer.
  EXPECT_EQ(printer.reverse_order, expected.reverse_order);
}

// The folder applies when the driver is PDF, in upper or lower case, and the set-up was saved for
// that very device. A set-up for "Other PDF" leaves "PDF Printer" at /old, and one saved under
// "Laser" does nothing because its driver is CUPS. Only the port is replaced: the driver name
// stays "pdf" as written, and the saved y still gives 1.
INSTANTIATE_TEST_SUITE_P(Cases, PdfSetUpFolderTest,
                         ::testing::Values(SetUpCase{"SavedChoice",
                                                     "[general]\nprinter=PDF Printer,PDF,/old,y\n",
                                                     kWinIni,
                                                     "PDF Printer",
                                                     {"PDF Printer", "PDF", "/chosen", 1}},
                                           SetUpCase{"SystemDefault",
                                                     "",
                                                     "[windows]\ndevice=PDF Printer,PDF,/old\n",
                                                     "PDF Printer",
                                                     {"PDF Printer", "PDF", "/chosen", 0}},
                                           SetUpCase{"DriverNameInAnotherCase",
                                                     "[general]\nprinter=Mine,pdf,/old,n\n",
                                                     kWinIni,
                                                     "Mine",
                                                     {"Mine", "pdf", "/chosen", 0}},
                                           SetUpCase{"SetUpOfAnotherPrinter",
                                                     "[general]\nprinter=PDF Printer,PDF,/old,n\n",
                                                     kWinIni,
                                                     "Other PDF",
                                                     {"PDF Printer", "PDF", "/old", 0}},
                                           SetUpCase{
                                               "NotAPdfPrinter",
                                               "[general]\nprinter=Laser,CUPS,ipp://host/laser,n\n",
                                               kWinIni,
                                               "Laser",
                                               {"Laser", "CUPS", "ipp://host/laser", 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterTest, SavedChoiceWithAwkwardNamesLoadsBackAsSaved) {
  // With a default device at hand, a saved choice that could not be read back would load as plain
  // "Laser" and fail the name check.
  WriteWinIni(kWinIni);
  // Spaces, quotes and brackets have to survive the trip through the settings text, in the port as
  // well as in the name.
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
