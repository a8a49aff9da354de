/*
 * Checks how fonts are chosen from those a device enumerates. The face functions filter the
 * enumeration, ValidateFontFace and CheckPrinterFont hold a font against the resulting table,
 * SizeList turns the heights of one face into point sizes, and PrintingFont builds the font
 * request for printing. FakeDevice reports its fonts in the order given, which the expected lists
 * depend on. Heights are in twips, 20 to a point, so 240 reads as "12".
 */
#include <gtest/gtest.h>

#include "fake_device.h"
#include "printer/device_faces.h"
#include "printer/printing_font.h"
#include "printer/size_list.h"
#include "printer_fixture.h"

namespace lw {
namespace {

using testing::DeviceFont;
using testing::FakeDevice;
using testing::FakeFont;
using testing::PrinterTest;

// A device with just a font list: these checks need no page size, and at 1440 dots per inch one
// device unit is one twip.
FakeDevice Device(std::vector<FakeFont> fonts) {
  return FakeDevice(std::move(fonts), 0, 0, 1440);
}

// A face is kept when its type has the device bit, its pitch is fixed and its family is modern.
// Raster, Variable and Roman each miss one of these. Both and Extra carry further bits besides the
// required ones, so the filter has to test bits instead of comparing whole values: 0x35 is the
// accepted 0x31 with 0x04 added.
TEST(ListDeviceFaces, KeepsFixedPitchModernDeviceFacesOnce) {
  FakeFont raster = DeviceFont("Raster");
  raster.font_type = device::RASTER_FONTTYPE;
  FakeFont truetype_device = DeviceFont("Both");
  truetype_device.font_type = device::TRUETYPE_FONTTYPE | device::DEVICE_FONTTYPE;
  FakeFont variable = DeviceFont("Variable");
  variable.font.lfPitchAndFamily = device::FF_MODERN;
  FakeFont roman = DeviceFont("Roman");
  roman.font.lfPitchAndFamily = device::FIXED_PITCH | 0x10;
  FakeFont with_extra_bits = DeviceFont("Extra");
  with_extra_bits.font.lfPitchAndFamily = 0x35;

  // The old entry must be gone afterwards: listing replaces the table's contents instead of adding
  // to them.
  DeviceFaceTable table{{"stale"}};
  FakeDevice device =
      Device({DeviceFont("Courier"), raster, truetype_device, variable, roman, with_extra_bits});
  ListDeviceFaces(device, table);
  EXPECT_EQ(table.faces, (std::vector<std::string>{"Courier", "Both", "Extra"}));

  // The same face reported again (as a second enumeration would) is kept once.
  ENUMFONTFUNC(DeviceFont("Courier").font, {}, device::DEVICE_FONTTYPE, table);
  EXPECT_EQ(table.faces.size(), 3u);
}

// One face asked for by itself, and the first face, with the same filter as
// the whole table; the first face's enumeration stops there.
TEST(DeviceFaces, OneFaceAndTheFirstFaceByThemselves) {
  FakeFont raster = DeviceFont("Raster");
  raster.font_type = device::RASTER_FONTTYPE;
  FakeFont variable = DeviceFont("Variable");
  variable.font.lfPitchAndFamily = device::FF_MODERN;
  FakeDevice device = Device({raster, variable, DeviceFont("Face A"), DeviceFont("Face B")});
  // Raster and Variable come first in the enumeration but fail the filter, so the first face
  // offered is the third font.
  EXPECT_EQ(FirstDeviceFace(device), "Face A");
  EXPECT_EQ(DeviceOffersFace(device, "Face B"), 1);
  EXPECT_EQ(DeviceOffersFace(device, "Raster"), 0);
  EXPECT_EQ(DeviceOffersFace(device, "Variable"), 0);
  EXPECT_EQ(DeviceOffersFace(device, "face b"), 0);
  FakeDevice none = Device({raster});
  EXPECT_EQ(FirstDeviceFace(none), "");
}

TEST(ListDeviceFaces, APrinterWithoutFixedPitchModernDeviceFontsOffersNothing) {
  FakeFont raster = DeviceFont("Raster");
  raster.font_type = device::RASTER_FONTTYPE;
  FakeFont variable = DeviceFont("Variable");
  variable.font.lfPitchAndFamily = device::FF_MODERN;
  FakeDevice device = Device({raster, variable});
  DeviceFaceTable table;
  ListDeviceFaces(device, table);
  EXPECT_TRUE(table.faces.empty());
  std::int32_t font_height = 0;
  // With no face to choose, the empty name gives an empty size list.
  EXPECT_TRUE(SizeList(device, "", font_height).empty());
}

TEST(ListDeviceFaces, KeepsEveryFaceOnceInOrder) {
  std::vector<FakeFont> fonts;
  for (int i = 0; i < 40; ++i) fonts.push_back(DeviceFont("Face " + std::to_string(i)));
  // The 41st font repeats a face already listed. The count stays at 40 and Face 39 stays last, so
  // a repeat neither adds a row nor moves one.
  fonts.push_back(DeviceFont("Face 3"));
  FakeDevice device = Device(fonts);
  DeviceFaceTable table;
  ListDeviceFaces(device, table);
  ASSERT_EQ(table.faces.size(), 40u);
  EXPECT_EQ(table.faces.front(), "Face 0");
  EXPECT_EQ(table.faces.back(), "Face 39");
}

// Names must match exactly, including case, so "courier" is emptied although "Courier" is offered.
// Only the face is cleared; the height is kept.
TEST(ValidateFontFace, EmptiesAFaceThePrinterLacks) {
  const DeviceFaceTable table{{"Courier", "DejaVu Sans Mono"}};
  struct Case {
    const char* face;
    const char* expected;
  };
  for (const Case& c : {Case{"Courier", "Courier"}, Case{"courier", ""}, Case{"Arial", ""},
                        Case{"", ""}, Case{"DejaVu Sans Mono", "DejaVu Sans Mono"}}) {
    PrintFont font{c.face, 240, 0};
    ValidateFontFace(font, table);
    EXPECT_EQ(font.font_face, c.expected) << c.face;
    EXPECT_EQ(font.font_height, 240);
  }
}

// One saved entry with the font held before and after the check. The last number of expected is
// not compared, as the test itself requires font_checked to be 1 in every case.
struct FontCase {
  const char* entry;  // fonts value for the printer; null for none
  PrintFont before;
  PrintFont expected;
};

class CheckPrinterFontTest : public PrinterTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(CheckPrinterFontTest, TakesTheSavedFontAndChecksItsFace) {
  const FontCase& c = GetParam();
  if (c.entry) WriteSettings(std::string("[fonts]\nLaser=") + c.entry + "\n");
  FakeDevice device = Device({DeviceFont("Courier"), DeviceFont("Mono", 200)});
  DeviceFaceTable table;
  PrintFont font = c.before;
  // Reads the entry, validates the face against the device and fills the table on the way, so the
  // table is checked as well.
  CheckPrinterFont(files_, {"Laser", "FAKE", "x", 0}, device, font, table);
  EXPECT_EQ(font.font_face, c.expected.font_face);
  EXPECT_EQ(font.font_height, c.expected.font_height);
  EXPECT_EQ(font.font_checked, 1);
  EXPECT_EQ(table.faces, (std::vector<std::string>{"Courier", "Mono"}));
}

// An entry counts only with exactly two fields; with one or three the earlier font stays. A size
// of 0 or "abc" falls back to 10 points, 200 twips. "Gone,12" loses its face but still brings its
// height of 240. Without an entry the earlier font is checked too, so "Other" is emptied and keeps
// 160.
INSTANTIATE_TEST_SUITE_P(Entries, CheckPrinterFontTest,
                         ::testing::Values(FontCase{"Courier,12", {}, {"Courier", 240, 1}},
                                           FontCase{"Courier,0", {}, {"Courier", 200, 1}},
                                           FontCase{"Courier,abc", {}, {"Courier", 200, 1}},
                                           FontCase{"Courier", {"Mono", 160, 0}, {"Mono", 160, 1}},
                                           FontCase{
                                               "Courier,12,x", {"Mono", 160, 0}, {"Mono", 160, 1}},
                                           FontCase{"Gone,12", {"Mono", 160, 0}, {"", 240, 1}},
                                           FontCase{nullptr, {"Mono", 160, 0}, {"Mono", 160, 1}},
                                           FontCase{nullptr, {"Other", 160, 0}, {"", 160, 1}}));

// A Mono font with one attribute changed, so that a test shows the effect of that attribute alone.
FakeFont Variant(std::int32_t height, void (*change)(device::LogFont&)) {
  FakeFont fake = DeviceFont("Mono", height);
  change(fake.font);
  return fake;
}

TEST(SizeList, FixedSizesInReportedOrderUnmerged) {
  FakeDevice device = Device({
      DeviceFont("Mono", 240),
      DeviceFont("Other", 300),
      DeviceFont("Mono", 200),
      Variant(160, [](device::LogFont& f) { f.lfItalic = 1; }),
      Variant(160, [](device::LogFont& f) { f.lfUnderline = 1; }),
      Variant(160, [](device::LogFont& f) { f.lfStrikeOut = 1; }),
      Variant(160, [](device::LogFont& f) { f.lfWeight = 700; }),
      Variant(259, [](device::LogFont&) {}),
  });
  std::int32_t font_height = 0;
  // 259 twips are 12.95 points and are cut to 12, and the second "12" is not merged with the
  // first. Each styled font of 160 twips would add an "8" if it were let through.
  EXPECT_EQ(SizeList(device, "Mono", font_height), (std::vector<std::string>{"12", "10", "12"}));
  EXPECT_EQ(font_height, 0);
}

TEST(SizeList, ScalableFontGivesTheStandardSizes) {
  const std::vector<std::string> standard{"6", "8", "10", "12", "14"};
  // The 1440 twip font marks the face as scalable, and the standard sizes then replace the whole
  // list: the fonts before and after it add neither "9" nor "5".
  FakeDevice device =
      Device({DeviceFont("Mono", 180), DeviceFont("Mono", 1440), DeviceFont("Mono", 100)});
  std::int32_t font_height = 0;
  EXPECT_EQ(SizeList(device, "Mono", font_height), standard);
  EXPECT_EQ(font_height, 200);

  // Only a height of 0 is set to 200. One already chosen is kept, even 9 points, which is not
  // among the standard sizes.
  font_height = 180;
  EXPECT_EQ(SizeList(device, "Mono", font_height), standard);
  EXPECT_EQ(font_height, 180);
}

// The weight rules a font out before its height can mark the face as scalable, so there are no
// standard sizes and no default height.
TEST(SizeList, BoldScalableFontAddsNothing) {
  FakeDevice device = Device({Variant(1440, [](device::LogFont& f) { f.lfWeight = 700; })});
  std::int32_t font_height = 0;
  EXPECT_TRUE(SizeList(device, "Mono", font_height).empty());
  EXPECT_EQ(font_height, 0);
}

TEST(PrintingFont, AsksForTheChosenFixedPitchModernFont) {
  device::LogFont font = PrintingFont({"Courier", 240, 1});
  EXPECT_EQ(font.lfHeight, 240);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfEscapement, 0);
  EXPECT_EQ(font.lfOrientation, 0);
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_EQ(font.lfItalic | font.lfUnderline | font.lfStrikeOut | font.lfCharSet, 0);
  EXPECT_EQ(font.lfQuality, 2);
  // Fixed pitch and modern family together, the same pair the face filter asks for.
  EXPECT_EQ(font.lfPitchAndFamily, 0x31);
  EXPECT_EQ(font.lfFaceName, "Courier");
}

}  // namespace
}  // namespace lw
