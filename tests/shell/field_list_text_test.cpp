/*
 * Checks that a list of text fields, joined into one settings value, comes back unchanged when
 * read. A few cases pin the exact text written; the others go through a real settings file,
 * writing with the profile, printer and directory writers and reading with the matching readers.
 * Fixed values cover the awkward characters one by one, and a thousand random rounds mix them.
 */
#include "platform/profile/field_list_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/settings_fields.h"
#include "platform/profile/private_profile.h"
#include "printer/print_settings.h"
#include "printer/printer_settings_readers.h"
#include "printer/printer_settings_writers.h"
#include "settings_fixture.h"
#include "shell/general_settings.h"

namespace lw::testing {
namespace {

using Fields = std::vector<std::string>;

TEST(FieldListText, PlainFieldsAreWrittenAsTheyAre) {
  EXPECT_EQ(FieldListText({"PDF Printer", "PDF", "/home/u/Listings", "y"}),
            "PDF Printer,PDF,/home/u/Listings,y");
  // Quotes and parentheses inside a field gain a backslash, while the comma between the fields
  // stays bare.
  EXPECT_EQ(FieldListText({"Laser \"A\" (2)", "CUPS"}), "Laser \\\"A\\\" \\(2\\),CUPS");
  // A field that holds a comma is put in quotes, and the fields are then separated by a space
  // instead of a comma.
  EXPECT_EQ(FieldListText({"a,b", "c"}), "\"a,b\" c");
}

class FieldListRoundTrip : public SettingsTest, public ::testing::WithParamInterface<Fields> {};

// Written as a value and read back through the settings file, the fields
// come back as they were.
TEST_P(FieldListRoundTrip, ReadsBackTheSameFields) {
  const Fields& fields = GetParam();
  std::string value;
  // A braced list has its length fixed in the source, so each field count needs its own call.
  // Parameters must have one to three fields: a fourth would not be written and the count check
  // below would fail, and an empty list would index past its end.
  switch (fields.size()) {
    case 1:
      value = FieldListText({fields[0]});
      break;
    case 2:
      value = FieldListText({fields[0], fields[1]});
      break;
    default:
      value = FieldListText({fields[0], fields[1], fields[2]});
      break;
  }
  ASSERT_EQ(WritePrivateProfileString("general", "key", value, ini()), 1) << value;
  FieldList read;
  ASSERT_EQ(ReadSettingFields(files_, "general", "key", read), static_cast<int>(fields.size()))
      << value;
  EXPECT_EQ(read.fields, fields) << value;
}

// The count matters as much as the text: the first value holds a comma yet must read back as one
// field, and {"", "x", ""} must still give three.
INSTANTIATE_TEST_SUITE_P(Values, FieldListRoundTrip,
                         ::testing::Values(Fields{"/home/u/My Docs, 2024"}, Fields{"a,b", "c,d"},
                                           Fields{"", "x", ""}, Fields{" lead", "trail ", "\tt"},
                                           Fields{"?q"}, Fields{"'quoted'"}, Fields{"\"both\""},
                                           Fields{"x\\", "y"}, Fields{"a\\(b", "c\\"},
                                           Fields{"(p)", "q)"}, Fields{"x,\\", "\"y\""},
                                           Fields{"a;b", "=c"}, Fields{"\vx", "y\f"},
                                           Fields{"\f", "\v"}, Fields{"\t\va\f "}));

TEST_F(SettingsTest, PrinterChoiceWithACommaInItsPortReadsBackWhole) {
  ASSERT_EQ(SavePrinterChoice(files_, {"Office", "CUPS", "/home/u/out,old", 1}), 1);
  PrinterRecord printer;
  ASSERT_EQ(ReadPrinterChoice(files_, printer), 1);
  EXPECT_EQ(printer.device_name, "Office");
  EXPECT_EQ(printer.driver_name, "CUPS");
  EXPECT_EQ(printer.port_name, "/home/u/out,old");
  EXPECT_EQ(printer.reverse_order, 1);
}

// Random text of 0 to 12 characters that a value can hold (no line end or
// zero byte), drawn mostly from the characters that reading treats
// specially.
std::string RandomField(std::mt19937& random) {
  static const std::string special = " \t\v\f,\"'()\\?;=[]#";
  std::string text(random() % 13, ' ');
  for (char& ch : text) {
    // A quarter of the characters are lower-case letters, a quarter any byte from 0x20 to 0xFF,
    // and the remaining half come from `special`.
    const unsigned pick = random() % 4;
    ch = pick == 0   ? static_cast<char>('a' + random() % 26)
         : pick == 1 ? static_cast<char>(0x20 + random() % 0xE0)
                     : special[random() % special.size()];
  }
  return text;
}

// Random printer choices and directories read back whole after a save.
TEST_F(SettingsTest, RandomPrinterChoicesAndDirectoriesReadBackWhole) {
  // The fixed seed gives the same fields on every run, so a failing round can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 1000; ++round) {
    std::string device = RandomField(random);
    std::erase(device, '=');  // the device name is also a key, of section printers
    // The prefix keeps the device name from being empty. Braced initialisers are evaluated left to
    // right, so the driver is always drawn before the port.
    PrinterRecord saved{"dev" + device, RandomField(random), RandomField(random),
                        static_cast<std::int16_t>(round % 2)};
    ASSERT_EQ(SavePrinterChoice(files_, saved), 1) << saved.device_name;
    // The port text serves as the directory too, which tries the same characters as a value with a
    // single field.
    ASSERT_EQ(SaveCurrentDirectory(files_, saved.port_name), 1) << saved.port_name;
    PrinterRecord read;
    ASSERT_EQ(ReadPrinterChoice(files_, read), 1);
    EXPECT_EQ(read.device_name, saved.device_name);
    EXPECT_EQ(read.driver_name, saved.driver_name);
    EXPECT_EQ(read.port_name, saved.port_name);
    EXPECT_EQ(read.reverse_order, saved.reverse_order);
    FieldList directory;
    ASSERT_EQ(ReadSettingFields(files_, "general", "directory", directory), 1) << saved.port_name;
    EXPECT_EQ(directory.fields[0], saved.port_name);
  }
}

}  // namespace
}  // namespace lw::testing
