// The printable area of each page setting, and the output folder of a port.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "pdf_test_support.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/pdf/folder_destination.h"
#include "platform/device/preview/preview_context.h"

namespace lw::device::testing {
namespace {

// One page setting with the printable area it must give, in device units; at the 1440 units an
// inch the test checks, these are twips.
struct AreaCase {
  PdfPageSettings settings;
  int horzres;
  int vertres;
};

// The border is in twips and comes off all four sides, so each dimension loses twice its value. No
// custom page is set here, which lets the other three settings count.
PdfPageSettings Paper(PaperSize paper, Orientation orientation, std::int32_t border) {
  PdfPageSettings settings;
  settings.paper = paper;
  settings.orientation = orientation;
  settings.border = border;
  return settings;
}

class PrintableAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PrintableAreaTest, IsThePageLessItsBorderInTwips) {
  const AreaCase& c = GetParam();
  // An information context answers from the settings alone, so the folder need not exist.
  auto ic = CreatePdfDeviceContext("/nonexistent", true, c.settings);
  EXPECT_EQ(ic->GetDeviceCaps(HORZRES), c.horzres);
  EXPECT_EQ(ic->GetDeviceCaps(VERTRES), c.vertres);
  EXPECT_EQ(ic->GetDeviceCaps(LOGPIXELSX), 1440);
  EXPECT_EQ(ic->GetDeviceCaps(LOGPIXELSY), 1440);
  // As the printable area is worked out: (HORZRES, -VERTRES) under MM_TWIPS.
  ic->SetMapMode(MM_TWIPS);
  // A device unit is one twip here, so the mapping keeps the size of both coordinates and only
  // turns y over: MM_TWIPS counts upwards, device rows downwards. The negated height therefore
  // comes back positive.
  Point corner{c.horzres, -c.vertres};
  ic->DPtoLP(std::span<Point>(&corner, 1));
  EXPECT_EQ(corner.x, c.horzres);
  EXPECT_EQ(corner.y, c.vertres);
}

// A4 is 11906 by 16838 twips; a border of 360 leaves 11906 - 720 = 11186 by 16838 - 720 = 16118.
// A5 with a border of 6000 would go negative (8391 - 12000) and is held at 0. The custom sheet's
// margins run left, top, right, bottom: 12240 - 100 - 300 = 11840 and 15840 - 200 - 400 = 15240.
INSTANTIATE_TEST_SUITE_P(
    Papers, PrintableAreaTest,
    ::testing::Values(AreaCase{Paper(PaperSize::kA4, Orientation::kPortrait, 360), 11186, 16118},
                      AreaCase{Paper(PaperSize::kA4, Orientation::kLandscape, 360), 16118, 11186},
                      AreaCase{Paper(PaperSize::kLetter, Orientation::kPortrait, 360), 11520,
                               15120},
                      AreaCase{Paper(PaperSize::kLegal, Orientation::kPortrait, 360), 11520, 19440},
                      AreaCase{Paper(PaperSize::kA3, Orientation::kPortrait, 360), 16118, 23091},
                      AreaCase{Paper(PaperSize::kA5, Orientation::kLandscape, 0), 11906, 8391},
                      AreaCase{Paper(PaperSize::kA5, Orientation::kPortrait, 6000), 0, 0},
                      // A printer's own sheet replaces paper, orientation and border.
                      AreaCase{{PaperSize::kA3, Orientation::kLandscape, 360,
                                CustomPage{12240, 15840, {100, 200, 300, 400}}},
                               11840,
                               15240}));

// The sheet is filled by position: paper width and height, then the printable area's offset and
// its size.
struct SheetCase {
  PdfPageSettings settings;
  PreviewSheet sheet;
};

class PaperSheetTest : public ::testing::TestWithParam<SheetCase> {};

// The preview's sheet is the whole paper, with the printable area where the
// page's border (or a printer's own margins) puts it.
TEST_P(PaperSheetTest, IsThePaperWithThePrintableAreaOnIt) {
  const SheetCase& c = GetParam();
  PreviewContext preview(CreatePdfDeviceContext("/nonexistent", true, c.settings));
  const PreviewSheet sheet = preview.sheet();
  EXPECT_EQ(sheet.width, c.sheet.width);
  EXPECT_EQ(sheet.height, c.sheet.height);
  EXPECT_EQ(sheet.printable_x, c.sheet.printable_x);
  EXPECT_EQ(sheet.printable_y, c.sheet.printable_y);
  EXPECT_EQ(sheet.printable_width, c.sheet.printable_width);
  EXPECT_EQ(sheet.printable_height, c.sheet.printable_height);
}

// Landscape swaps the paper's sides before the border comes off: Letter becomes 15840 by 12240,
// and 720 a side leaves 14400 by 10800. The custom sheet stays upright although its settings say
// landscape, and its left and top margins become the offset.
INSTANTIATE_TEST_SUITE_P(
    Papers, PaperSheetTest,
    ::testing::Values(SheetCase{Paper(PaperSize::kA4, Orientation::kPortrait, 360),
                                {11906, 16838, 360, 360, 11186, 16118}},
                      SheetCase{Paper(PaperSize::kLetter, Orientation::kLandscape, 720),
                                {15840, 12240, 720, 720, 14400, 10800}},
                      SheetCase{Paper(PaperSize::kA5, Orientation::kPortrait, 0),
                                {8391, 11906, 0, 0, 8391, 11906}},
                      SheetCase{{PaperSize::kA3, Orientation::kLandscape, 360,
                                 CustomPage{12240, 15840, {100, 200, 300, 400}}},
                                {12240, 15840, 100, 200, 11840, 15240}}));

TEST(PdfPageSettingsTest, DefaultsToAQuarterInchBorderOnA4OrLetter) {
  PdfPageSettings settings = DefaultPdfPageSettings();
  EXPECT_EQ(settings.border, 360);
  EXPECT_EQ(settings.orientation, Orientation::kPortrait);
  EXPECT_TRUE(settings.paper == PaperSize::kA4 || settings.paper == PaperSize::kLetter);
}

TEST(OutputFolderTest, ExpandsTheHomeFolder) {
  const char* saved = getenv("HOME");
  // Copied before setenv, which may invalidate the text getenv returned; afterwards the pointer is
  // only tested for null.
  std::string saved_home = saved ? saved : "";
  setenv("HOME", "/home/tester", 1);
  EXPECT_EQ(OutputFolder(""), "/home/tester/Listings");
  EXPECT_EQ(OutputFolder("~"), "/home/tester");
  EXPECT_EQ(OutputFolder("~/out/pdf"), "/home/tester/out/pdf");
  EXPECT_EQ(OutputFolder("/srv/listings"), "/srv/listings");
  // A tilde counts as the home folder only when alone or followed by a slash; another user's home
  // is not looked up.
  EXPECT_EQ(OutputFolder("~other/x"), "~other/x");
  // A HOME that was unset is removed again, not left behind as an empty one.
  if (saved) {
    setenv("HOME", saved_home.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

TEST(DocumentFileNameTest, IsTheTextAfterTheLastSlash) {
  EXPECT_EQ(DocumentFileName("MOX - /.../c/main.c"), "main.c");
  EXPECT_EQ(DocumentFileName("MOX - /main.c"), "main.c");
  EXPECT_EQ(DocumentFileName("MOX - notes"), "MOX - notes");
  // Nothing follows the last slash, so a fixed name stands in; a title with no slash at all is
  // used whole.
  EXPECT_EQ(DocumentFileName("MOX - /a/"), "document");
}

using PdfDriverTest = PdfOutputTest;

TEST_F(PdfDriverTest, IsRegisteredAsPdfWithThePortAsTheFolder) {
  const SettingsFiles files;  // no devices.ini: the default page
  DriverRegistry drivers;
  RegisterBuiltInDrivers(drivers, files);
  // Starts at a value other than 0, so the check below shows that Load itself set it.
  int error_code = -1;
  ASSERT_NE(drivers.Load("pdf", error_code), nullptr);
  EXPECT_EQ(error_code, 0);
  auto ic = CreateIC(drivers, "PDF", "PDF", folder);
  ASSERT_NE(ic, nullptr);
  EXPECT_TRUE(ic->IsInformationContext());
  auto dc = CreateDC(drivers, "PDF", "PDF", folder);
  ASSERT_NE(dc, nullptr);
  EXPECT_FALSE(dc->IsInformationContext());
  ASSERT_EQ(dc->StartDoc("MOX - /a/b.c"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  // The listing includes hidden files, so an exact match also shows that no temporary remains and
  // that the information context wrote nothing.
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"b.c.pdf"});
}

}  // namespace
}  // namespace lw::device::testing
