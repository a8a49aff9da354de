/*
 * Checks how a PDF device's page settings and output folder are stored in devices.ini, one section
 * per device, and read back. Most tests call SavePdfDeviceSettings, which answers 1 when it stored
 * the values and 0 when it did not, and then look at what ReadPdfDeviceSettings returns or at the
 * file's bytes. Others write the file by hand, to give the reader text that the saver would
 * refuse. Two tests go on to a registered PdfDriver, whose contexts and print jobs must follow the
 * stored section. The fixture's files_ ties these calls together, since it tells each of them
 * where the files are.
 */
#include "platform/device/pdf/pdf_device_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/profile/lock_wait.h"
#include "platform/profile/parse_field_list.h"
#include "printer/installed_printers.h"
#include "shell/settings_fixture.h"
#include "support/lock_holding_child.h"

namespace lw::device {
namespace {

using lw::testing::ReadFile;
using lw::testing::ScopedEnvironment;
using lw::testing::SettingsTest;
using lw::testing::WriteFile;

// The path is built from the test's own folder and not taken from files_, so comparing the two in
// IsBesideTheSettingsFile means something.
class PdfDeviceSettingsTest : public SettingsTest {
 protected:
  std::string devices_ini() const { return folder_.file("devices.ini"); }
};

// Compares the three values that each section can hold from the start; pages_per_sheet is not
// looked at here and has a test of its own. A failure is reported at these lines, so a caller that
// loops over cases needs a trace to tell them apart.
void ExpectSettings(const PdfPageSettings& actual, const PdfPageSettings& expected) {
  EXPECT_EQ(actual.paper, expected.paper);
  EXPECT_EQ(actual.orientation, expected.orientation);
  EXPECT_EQ(actual.border, expected.border);
}

TEST_F(PdfDeviceSettingsTest, IsBesideTheSettingsFile) {
  EXPECT_EQ(files_.devices_path, devices_ini());
}

// No save comes first, so a missing file must read as the defaults and not as an error.
TEST_F(PdfDeviceSettingsTest, DefaultsWithoutAFile) {
  ExpectSettings(ReadPdfDeviceSettings(files_, "PDF Printer"), DefaultPdfPageSettings());
}

TEST_F(PdfDeviceSettingsTest, SavedSettingsReadBackPerDevice) {
  // The borders include both ends of the range, 0 and kMaxPdfBorder, and 1, the smallest that is
  // not zero.
  const PdfPageSettings cases[] = {
      {PaperSize::kA4, Orientation::kPortrait, 360, std::nullopt},
      {PaperSize::kLetter, Orientation::kLandscape, 0, std::nullopt},
      {PaperSize::kLegal, Orientation::kPortrait, kMaxPdfBorder, std::nullopt},
      {PaperSize::kA3, Orientation::kLandscape, 720, std::nullopt},
      {PaperSize::kA5, Orientation::kPortrait, 1, std::nullopt},
  };
  // The same device is saved over and over, so a value left from the round before would show up as
  // a mismatch.
  for (const PdfPageSettings& settings : cases) {
    ASSERT_EQ(SavePdfDeviceSettings(files_, "PDF Printer", settings), 1);
    ExpectSettings(ReadPdfDeviceSettings(files_, "PDF Printer"), settings);
  }
  // A second section must not disturb the first, which still holds the loop's last case: A5,
  // portrait, border 1.
  ASSERT_EQ(SavePdfDeviceSettings(files_, "Other (A4)", cases[0]), 1);
  ExpectSettings(ReadPdfDeviceSettings(files_, "PDF Printer"), cases[4]);
  ExpectSettings(ReadPdfDeviceSettings(files_, "Other (A4)"), cases[0]);
  // Device settings go to devices.ini alone; saving them must not create the main settings file.
  EXPECT_FALSE(std::filesystem::exists(ini()));
}

// Gives every wait for a lock up, noting the lock file it waited for.
class GivingUp final : public profile::LockWaitObserver {
 public:
  profile::LockWaitAnswer Waiting(const profile::LockWaitState& state) override {
    lock_file = state.lock_file;
    return profile::LockWaitAnswer::kGiveUp;
  }
  void WaitEnded() override {}

  // Stays empty if the observer is never asked, so comparing it with the lock's path also proves
  // that the call was made.
  std::string lock_file;
};

// Another writer holds devices.ini's lock: the save tells the settings
// files' lock-wait observer, which may give it up, leaving the file as it was.
TEST_F(PdfDeviceSettingsTest, ASaveWaitingForTheLockTellsTheObserver) {
  // The file starts with A5 and the save asks for A4, so a write that went ahead without the lock
  // would change the bytes.
  WriteFile(devices_ini(), "[PDF,PDF Printer]\npaper=A5\n");
  // The lock is taken on a separate file beside devices.ini, and the child must still hold it when
  // the save runs.
  testing::LockHoldingChild child(devices_ini() + ".lock");
  ASSERT_GT(child.pid(), 0);
  GivingUp observer;
  files_.lock_wait = &observer;
  EXPECT_EQ(SavePdfDeviceSettings(files_, "PDF Printer",
                                  {PaperSize::kA4, Orientation::kPortrait, 360, std::nullopt}),
            0);
  // The observer is a local while files_ belongs to the fixture and outlives it, so the pointer is
  // taken back.
  files_.lock_wait = nullptr;
  EXPECT_EQ(observer.lock_file, devices_ini() + ".lock");
  EXPECT_EQ(ReadFile(devices_ini()), "[PDF,PDF Printer]\npaper=A5\n");
}

TEST_F(PdfDeviceSettingsTest, PagesPerSheetAreKeptWhenNotOne) {
  PdfPageSettings settings{PaperSize::kA4, Orientation::kPortrait, 360, std::nullopt};
  // One comes last on purpose: that save has to remove the line that the save of 4 left behind,
  // since a count of one is not written at all.
  for (int pages : {2, 4, 1}) {
    settings.pages_per_sheet = pages;
    ASSERT_EQ(SavePdfDeviceSettings(files_, "PDF Printer", settings), 1);
    EXPECT_EQ(ReadPdfDeviceSettings(files_, "PDF Printer").pages_per_sheet, pages);
  }
  EXPECT_EQ(ReadFile(devices_ini()).find("pages_per_sheet"), std::string::npos);
  // Three is not an offered count, so the save is refused, not rounded to a neighbour.
  settings.pages_per_sheet = 3;
  EXPECT_EQ(SavePdfDeviceSettings(files_, "PDF Printer", settings), 0);

  // The reader is as strict as the saver: a count it does not know, trailing letters, an empty
  // value and a negative number each read as 1.
  for (const char* bad : {"3", "0", "2x", "", "-2"}) {
    WriteFile(devices_ini(), std::string("[PDF,PDF Printer]\npages_per_sheet=") + bad + "\n");
    EXPECT_EQ(ReadPdfDeviceSettings(files_, "PDF Printer").pages_per_sheet, 1) << bad;
  }
}

TEST_F(PdfDeviceSettingsTest, BadValuesTakeTheirDefaultsOneByOne) {
  const PdfPageSettings defaults = DefaultPdfPageSettings();
  struct Case {
    const char* section;
    PdfPageSettings expected;
  };
  // Names of papers and orientations match in any case, as the first row shows. A bad or missing
  // key costs only itself: with paper=B5 the landscape beside it still counts. The border has to
  // be a whole number in range, and 2881 is one more than the two inches of 2880.
  const Case cases[] = {
      {"paper=letter\norientation=LANDSCAPE\nborder=100\n",
       {PaperSize::kLetter, Orientation::kLandscape, 100, std::nullopt}},
      {"paper=B5\norientation=landscape\n",
       {defaults.paper, Orientation::kLandscape, defaults.border, std::nullopt}},
      {"paper=A3\norientation=sideways\nborder=-1\n",
       {PaperSize::kA3, defaults.orientation, defaults.border, std::nullopt}},
      {"border=2881\n", defaults},
      {"border=12a\n", defaults},
      {"border=\n", defaults},
  };
  for (const Case& c : cases) {
    WriteFile(devices_ini(), std::string("[PDF,PDF Printer]\n") + c.section);
    SCOPED_TRACE(c.section);
    ExpectSettings(ReadPdfDeviceSettings(files_, "PDF Printer"), c.expected);
  }
}

TEST_F(PdfDeviceSettingsTest, SavingKeepsTheRestOfTheFile) {
  // The old section has a key, extra, that the saver does not know, and another section follows
  // it.
  WriteFile(devices_ini(), "; mine\n[PDF,PDF Printer]\npaper=A5\nextra=1\n[CUPS]\nx=y\n");
  ASSERT_EQ(SavePdfDeviceSettings(files_, "PDF Printer",
                                  {PaperSize::kA4, Orientation::kPortrait, 360, std::nullopt}),
            1);
  // The device's section is replaced as a whole and moves to the end, so extra is gone, while the
  // remark and [CUPS] stay as they were.
  EXPECT_EQ(ReadFile(devices_ini()),
            "; mine\n[CUPS]\nx=y\n\n[PDF,PDF Printer]\npaper=A4\norientation=portrait\n"
            "border=360\n");
}

TEST_F(PdfDeviceSettingsTest, UnstorableSettingsWriteNothing) {
  // These settings can be stored, so each refusal below comes from the one thing that was changed.
  const PdfPageSettings good{PaperSize::kA4, Orientation::kPortrait, 360, std::nullopt};
  PdfPageSettings wide = good;
  wide.border = kMaxPdfBorder + 1;
  PdfPageSettings custom = good;
  custom.custom = CustomPage{12240, 15840, {}};
  // The device name becomes part of a section header, which is a single line, so a name with a
  // line break cannot be stored.
  EXPECT_EQ(SavePdfDeviceSettings(files_, "two\nlines", good), 0);
  EXPECT_EQ(SavePdfDeviceSettings(files_, "PDF Printer", wide), 0);
  EXPECT_EQ(SavePdfDeviceSettings(files_, "PDF Printer", custom), 0);
  EXPECT_FALSE(std::filesystem::exists(devices_ini()));
}

TEST_F(PdfDeviceSettingsTest, ThePdfDriverDrawsOnTheStoredPage) {
  ASSERT_EQ(SavePdfDeviceSettings(files_, "PDF Printer",
                                  {PaperSize::kLetter, Orientation::kLandscape, 720, std::nullopt}),
            1);
  DriverRegistry drivers;
  drivers.Register(PdfDriver(files_, fonts::DiscoverFixedPitchFaces));
  auto context = CreateIC(drivers, "PDF", "PDF Printer", folder_.file("out"));
  ASSERT_TRUE(context);
  // At 1440 units to the inch, Letter on its side is 15840 by 12240. A border of 720 on both sides
  // takes 1440 from each, which leaves 14400 by 10800.
  EXPECT_EQ(context->GetDeviceCaps(HORZRES), 15840 - 1440);
  EXPECT_EQ(context->GetDeviceCaps(VERTRES), 12240 - 1440);

  // This device has no section, so its page must come from the defaults and not from its
  // neighbour's Letter.
  auto other = CreateIC(drivers, "PDF", "Other", folder_.file("out"));
  ASSERT_TRUE(other);
  PdfPageSettings defaults = DefaultPdfPageSettings();
  PageSizePoints page = PageSize(defaults);
  // PageSize is in points, 20 units each. The tolerance of 1 allows for rounding where a page is
  // not a whole number of units wide.
  EXPECT_NEAR(other->GetDeviceCaps(HORZRES), page.width * 20 - 2 * defaults.border, 1);
}

TEST_F(PdfDeviceSettingsTest, TheOutputFolderReadsBackAsWritten) {
  const PdfPageSettings page{PaperSize::kA4, Orientation::kPortrait, 360, std::nullopt};
  EXPECT_EQ(ReadPdfOutputFolder(files_, "PDF Printer"), std::nullopt);
  // Spaces at either end and quotes inside are what a careless writer or reader of a quoted value
  // would lose.
  for (const std::string folder : {"/srv/out", " /a b/ ", "/x\"q\"y"}) {
    ASSERT_EQ(SavePdfDeviceSettings(files_, "PDF Printer", page, folder), 1);
    EXPECT_EQ(ReadPdfOutputFolder(files_, "PDF Printer"), folder);
  }
  // Saved without one, the printer goes back to its port.
  ASSERT_EQ(SavePdfDeviceSettings(files_, "PDF Printer", page), 1);
  EXPECT_EQ(ReadPdfOutputFolder(files_, "PDF Printer"), std::nullopt);
  EXPECT_EQ(SavePdfDeviceSettings(files_, "PDF Printer", page, "/two\nlines"), 0);
}

TEST_F(PdfDeviceSettingsTest, TheDriverWritesIntoTheSetUpFolderAndTheProfileNamesIt) {
  const std::string chosen = folder_.file("chosen");
  ASSERT_EQ(
      SavePdfDeviceSettings(files_, "PDF Printer",
                            {PaperSize::kA4, Orientation::kPortrait, 360, std::nullopt}, chosen),
      1);
  DriverRegistry drivers;
  drivers.Register(PdfDriver(files_, fonts::DiscoverFixedPitchFaces));
  // The port handed to CreateDC differs from the stored folder, so the checks below can tell which
  // of the two the job used.
  auto dc = CreateDC(drivers, "PDF", "PDF Printer", folder_.file("port"));
  ASSERT_TRUE(dc);
  ASSERT_EQ(dc->StartDoc("MOX - /src/main.c"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  // The file is named after the last part of the path in the document title, with .pdf added.
  EXPECT_TRUE(std::filesystem::exists(chosen + "/main.c.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder_.file("port")));

  // With no WIN.INI file named and a CUPS socket that does not exist, the answer cannot depend on
  // the printers of the machine running the test.
  ScopedEnvironment no_file("LISTWRIGHT_WIN_INI", std::nullopt);
  ScopedEnvironment no_cups("CUPS_SERVER", folder_.file("no-cupsd.sock"));
  EXPECT_EQ(ParseFieldList(GetProfileString(files_, "PrinterPorts", "PDF Printer", "?"), 16).fields,
            (std::vector<std::string>{"PDF", chosen}));
}

}  // namespace
}  // namespace lw::device
