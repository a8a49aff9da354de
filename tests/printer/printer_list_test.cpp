/*
 * Checks how FillPrinterList turns the [PrinterPorts] section of the system profile into the list
 * a user picks from. The result has two parts: slots, one record for each name in the profile, and
 * entries, the sorted texts that are shown, each pointing to its slot. The reverse order flag
 * comes from [printers] in the settings file, and a PDF printer's port may come from devices.ini.
 * FindPrinterEntry then looks up a device name and returns its place among the entries.
 */
#include "printer/printer_list.h"

#include <gtest/gtest.h>

#include "platform/device/pdf/pdf_device_settings.h"
#include "printer_fixture.h"

namespace lw {
namespace {

using testing::PrinterTest;

std::vector<std::string> Texts(const PrinterList& list) {
  std::vector<std::string> texts;
  for (const auto& entry : list.entries) texts.push_back(entry.text);
  return texts;
}

// Takes a position in the sorted list and follows it to the record, since the two parts are in
// different orders.
const PrinterRecord& Printer(const PrinterList& list, std::size_t entry) {
  return list.slots[list.entries[entry].slot];
}

TEST_F(PrinterTest, ListsUsablePortsSortedWithoutRegardToCase) {
  // Half of the eight names are dropped: Off for its port None, and Empty, Missing and Short
  // because they name no port. The port none in small letters is not the same word and is kept.
  // Several has two ports, and the first is used.
  WriteWinIni(
      "[PrinterPorts]\n"
      "zeta=CUPS,ipp://z\n"
      "Off=PCL,None,15,45\n"
      "Lower=PCL,none\n"
      "Several=PCL,LPT1:,15,45,LPT2:,15,45\n"
      "Empty=\n"
      "Missing=?\n"
      "Short=PCL\n"
      "alpha=PDF,/out\n");
  WriteSettings("[printers]\nalpha=y\nzeta=n\nSeveral=Y\n");
  PrinterList list = FillPrinterList(files_);

  EXPECT_EQ(Texts(list), (std::vector<std::string>{"alpha on /out", "Lower on none",
                                                   "Several on LPT1:", "zeta on ipp://z"}));
  EXPECT_EQ(list.slots.size(), 8u);  // skipped names keep their slots
  EXPECT_EQ(Printer(list, 0).driver_name, "PDF");
  EXPECT_EQ(Printer(list, 0).reverse_order, 1);
  EXPECT_EQ(Printer(list, 2).port_name, "LPT1:");
  // The flag is set by a small y alone; the capital Y stored for this printer does not count.
  EXPECT_EQ(Printer(list, 2).reverse_order, 0);
  EXPECT_EQ(Printer(list, 3).reverse_order, 0);
  // zeta is last in the sorted list but first in the profile, so its slot is 0.
  EXPECT_EQ(list.entries[3].slot, 0u);
}

// A PDF printer is listed on the folder its set-up chose, where its files
// go, though the system profile gives it another port; a printer of another
// driver keeps the profile's port.
TEST_F(PrinterTest, APdfPrinterIsListedOnTheFolderItsSetUpChose) {
  WriteWinIni("[PrinterPorts]\nPDF Printer=PDF,/old\nLaser=CUPS,ipp://l\n");
  // Both devices get a stored folder, so Laser shows that the driver, and not just the presence of
  // a section, decides whether it is used.
  for (const char* device : {"PDF Printer", "Laser"}) {
    ASSERT_EQ(device::SavePdfDeviceSettings(files_, device, device::DefaultPdfPageSettings(),
                                            std::string("/chosen/") + device),
              1);
  }
  PrinterList list = FillPrinterList(files_);
  EXPECT_EQ(Texts(list),
            (std::vector<std::string>{"Laser on ipp://l", "PDF Printer on /chosen/PDF Printer"}));
  EXPECT_EQ(Printer(list, 1).port_name, "/chosen/PDF Printer");
}

TEST_F(PrinterTest, APrinterWithoutAnEntryInPrintersIsNotReversed) {
  WriteWinIni("[PrinterPorts]\nLaser=CUPS,ipp://l\n");
  // The section exists but is about another printer, so the flag must fall back to 0.
  WriteSettings("[printers]\nOther=y\n");
  PrinterList list = FillPrinterList(files_);
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(Printer(list, 0).reverse_order, 0);
}

TEST_F(PrinterTest, NoPrinterPortsGivesAnEmptyList) {
  // The default device under [windows] does not count as an installed printer.
  WriteWinIni("[windows]\ndevice=a,b,c\n");
  PrinterList list = FillPrinterList(files_);
  EXPECT_TRUE(list.entries.empty());
  EXPECT_EQ(FindPrinterEntry(list, "a"), -1);
}

TEST_F(PrinterTest, EveryInstalledPrinterIsOffered) {
  std::string win_ini = "[PrinterPorts]\nskipped=PCL,None\n";
  // Starting at 100 keeps all names at three digits, so sorting by text gives p100 to p299 in
  // number order, and p299 is entry 199.
  for (int i = 0; i < 200; ++i) win_ini += "p" + std::to_string(100 + i) + "=CUPS,ipp://x\n";
  WriteWinIni(win_ini);
  PrinterList list = FillPrinterList(files_);
  ASSERT_EQ(list.entries.size(), 200u);
  EXPECT_EQ(list.entries.back().text, "p299 on ipp://x");
  EXPECT_EQ(FindPrinterEntry(list, "p299"), 199);
}

// Bytes beyond ASCII sort after it, as the list boxes sort them.
TEST_F(PrinterTest, NamesBeyondAsciiSortAfterIt) {
  WriteWinIni(
      "[PrinterPorts]\n\xC3\xA9tage=CUPS,ipp://e\nZebra=CUPS,ipp://z\nalpha=CUPS,ipp://a\n");
  PrinterList list = FillPrinterList(files_);
  ASSERT_EQ(list.entries.size(), 3u);
  // Case is ignored here too: by plain byte value Zebra would come before alpha.
  EXPECT_EQ(list.entries[0].text, "alpha on ipp://a");
  EXPECT_EQ(list.entries[1].text, "Zebra on ipp://z");
  EXPECT_EQ(list.entries[2].text, "\xC3\xA9tage on ipp://e");
}

TEST_F(PrinterTest, CurrentEntryIsFoundByExactName) {
  WriteWinIni("[PrinterPorts]\nLaser=CUPS,ipp://l\nInk=CUPS,ipp://i\n");
  PrinterList list = FillPrinterList(files_);
  // The answer is a place in the sorted list, where Ink is 0 and Laser 1. The lookup minds case,
  // although the sorting does not.
  EXPECT_EQ(FindPrinterEntry(list, "Laser"), 1);
  EXPECT_EQ(FindPrinterEntry(list, "laser"), -1);
  EXPECT_EQ(FindPrinterEntry(list, ""), -1);
}

}  // namespace
}  // namespace lw
