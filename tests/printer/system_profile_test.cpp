/*
 * Checks the profile text made from a list of printers by reading it back through the lookups a
 * caller uses: GetProfileString for the raw value, then ParseFieldList for its fields. The
 * SystemProfileText tests build the text in memory from a list and the index of the default
 * printer. The SystemProfile tests go through BuildFilePaths instead, so they set the environment
 * variables first; one reads the made text, the other a file of its own.
 */
#include "platform/profile/system_profile.h"

#include <gtest/gtest.h>

#include "platform/profile/parse_field_list.h"
#include "printer/installed_printers.h"
#include "shell/settings_fixture.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

using testing::ScopedEnvironment;
using testing::TempFolder;

// Splitting the value lets a test compare the names themselves and not the quoting that carries
// them.
std::vector<std::string> Fields(const std::string& value) {
  return ParseFieldList(value, 16).fields;
}

TEST(SystemProfileText, ListsEveryPrinterAndTheDefault) {
  // The second argument counts from zero, so 1 makes "laser" the default device.
  SystemProfile profile(SystemProfileText(
      {{"PDF Printer", "PDF", "/home/u/Listings"}, {"laser", "CUPS", "ipp://host/laser"}}, 1));
  EXPECT_EQ(Fields(profile.GetProfileString("windows", "device", "?")),
            (std::vector<std::string>{"laser", "CUPS", "ipp://host/laser"}));
  // Without a key the answer is the list of keys, a NUL after each. The explicit length keeps
  // those NULs in the string: 11 + 1 for "PDF Printer" and 5 + 1 for "laser" make 18.
  EXPECT_EQ(profile.GetProfileString("PrinterPorts", std::nullopt, std::nullopt),
            std::string("PDF Printer\0laser\0", 18));
  EXPECT_EQ(Fields(profile.GetProfileString("PrinterPorts", "PDF Printer", "?")),
            (std::vector<std::string>{"PDF", "/home/u/Listings"}));
}

TEST(SystemProfileText, AwkwardNamesReadBackAsTheirFields) {
  const std::vector<std::string> names = {"a,b",      "q\"uote",  "(paren)", "back\\",
                                          "'single'", "\"both\"", " lead",   "x\\(y"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // The prefix keeps the awkward character off the start of the key, while the port field
    // carries the name bare.
    SystemProfile profile(SystemProfileText({{"dev" + name, "CUPS", name}}, 0));
    EXPECT_EQ(Fields(profile.GetProfileString("windows", "device", "?")),
              (std::vector<std::string>{"dev" + name, "CUPS", name}));
    EXPECT_EQ(Fields(profile.GetProfileString("PrinterPorts", "dev" + name, "?")),
              (std::vector<std::string>{"CUPS", name}));
  }
  // A whole value that begins and ends with a quote keeps its fields.
  SystemProfile quoted(SystemProfileText({{"\"d\"", "CUPS", "\"p\""}}, 0));
  EXPECT_EQ(Fields(quoted.GetProfileString("windows", "device", "?")),
            (std::vector<std::string>{"\"d\"", "CUPS", "\"p\""}));
}

TEST(SystemProfileText, NamesThatCannotBeKeysAreLeftOut) {
  // The default index 1 points at "a=b", which is itself left out, so the default must fall to the
  // printer that remains.
  SystemProfile profile(SystemProfileText({{"PDF Printer", "PDF", "/out"},
                                           {"a=b", "CUPS", "ipp://x"},
                                           {";c", "CUPS", "ipp://y"},
                                           {"[d", "CUPS", "ipp://z"},
                                           {"\ve", "CUPS", "ipp://w"},
                                           {"f\f", "CUPS", "ipp://v"}},
                                          1));
  EXPECT_EQ(profile.GetProfileString("PrinterPorts", std::nullopt, std::nullopt),
            std::string("PDF Printer\0", 12));
  EXPECT_EQ(Fields(profile.GetProfileString("windows", "device", "?"))[0], "PDF Printer");
}

TEST(SystemProfileText, NoPrintersGivesNoDefault) {
  SystemProfile profile(SystemProfileText({}, 0));
  // The caller's own default comes back without its trailing blanks.
  EXPECT_EQ(profile.GetProfileString("windows", "device", "?  "), "?");
  EXPECT_EQ(profile.GetProfileString("PrinterPorts", std::nullopt, std::nullopt), "");
}

TEST(SystemProfile, MadeWithThePdfPrinterWithoutCups) {
  TempFolder home;
  ScopedEnvironment no_file("LISTWRIGHT_WIN_INI", std::nullopt);
  ScopedEnvironment home_env("HOME", home.path().string());
  // The folder is new and holds no such socket, so no CUPS server answers there.
  ScopedEnvironment no_cups("CUPS_SERVER", home.file("no-cupsd.sock"));
  const SettingsFiles files = BuildFilePaths();
  EXPECT_EQ(Fields(GetProfileString(files, "PrinterPorts", "PDF Printer", "?")),
            (std::vector<std::string>{"PDF", home.file("Listings")}));
  EXPECT_EQ(Fields(GetProfileString(files, "windows", "device", "?")),
            (std::vector<std::string>{"PDF Printer", "PDF", home.file("Listings")}));
}

TEST(SystemProfile, TheNamedFileReplacesTheMadeText) {
  TempFolder folder;
  ScopedEnvironment file("LISTWRIGHT_WIN_INI", folder.file("win.ini"));
  testing::WriteFile(folder.file("win.ini"),
                     "[Windows]\r\nDevice = \"HP, LaserJet,LPT1:\" \r\n[PrinterPorts]\r\nB=x,y\r\n"
                     "a=z,w\r\n");
  const SettingsFiles files = BuildFilePaths();
  // Section and key match without regard to case. The blank after the closing quote goes, then the
  // outer quotes, and the commas inside stay.
  EXPECT_EQ(GetProfileString(files, "windows", "device", "?"), "HP, LaserJet,LPT1:");
  // Keys come in the order of the file, B before a, not sorted.
  EXPECT_EQ(GetProfileString(files, "printerports", std::nullopt, std::nullopt),
            std::string("B\0a\0", 4));
  EXPECT_EQ(GetProfileString(files, "windows", "none", "?"), "?");

  // With the file gone, the same paths give the caller's default, neither the values read before
  // nor the made text.
  std::filesystem::remove(folder.file("win.ini"));
  EXPECT_EQ(GetProfileString(files, "windows", "device", "?"), "?");
  EXPECT_EQ(GetProfileString(files, "PrinterPorts", std::nullopt, std::nullopt), "");
}

}  // namespace
}  // namespace lw
