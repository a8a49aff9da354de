// The TEXT driver: cells, pages, documents and its failure points.
#include "platform/device/text/text_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/device/builtin_drivers.h"
#include "support/temp_folder.h"

namespace lw::device {
namespace {

TextDeviceOptions Small(std::ostream& out) {
  TextDeviceOptions options;
  options.columns = 6;
  options.lines = 2;
  options.stream = &out;
  return options;
}

TEST(TextDeviceTest, TextLandsInTheCellUnderItsPosition) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  dc->SetMapMode(MM_TWIPS);
  ASSERT_GT(dc->StartDoc("doc"), 0);
  dc->TextOut(144, -240, "abcdefgh");  // column 1, row 1, cut at the edge
  dc->TextOut(150, -10, "x");          // inside the cell of column 1, row 0
  ASSERT_GT(dc->NewFrame(), 0);
  dc->TextOut(0, 0, "p2");
  ASSERT_GT(dc->NewFrame(), 0);
  EXPECT_EQ(out.str(), "");  // nothing is written before ENDDOC
  ASSERT_GT(dc->EndDoc(), 0);
  EXPECT_EQ(out.str(), " x\n abcde\n\f\np2\n\n");
}

TEST(TextDeviceTest, MetricsAreTheCell) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  dc->SetMapMode(MM_TWIPS);
  TextMetrics metrics;
  dc->GetTextMetrics(metrics);
  EXPECT_EQ(metrics.tmHeight + metrics.tmExternalLeading, 240);
  EXPECT_EQ(metrics.tmAveCharWidth, 144);
  Point size{dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)};
  dc->DPtoLP(std::span<Point>(&size, 1));
  EXPECT_EQ(size.x, 6 * 144);
  EXPECT_EQ(size.y, -2 * 240);
}

TEST(TextDeviceTest, OffersAScalableAndAFixedSizeFace) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  std::vector<std::pair<std::string, int>> fonts;
  dc->EnumFonts(nullptr, [&](const LogFont& font, const TextMetrics&, int type) {
    EXPECT_EQ(type, DEVICE_FONTTYPE);
    EXPECT_EQ(font.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    fonts.emplace_back(font.lfFaceName, font.lfHeight);
    return 1;
  });
  EXPECT_EQ(fonts, (std::vector<std::pair<std::string, int>>{{kTextScalableFace, 1440},
                                                             {kTextFixedFace, 240}}));
  LogFont other;
  other.lfFaceName = "Courier";
  EXPECT_EQ(dc->SelectFont(other), 0);
}

TEST(TextDeviceTest, AbortDocDropsTheDocumentAndLaterOnesStartANewSheet) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  dc->StartDoc("one");
  dc->TextOut(0, 0, "one");
  dc->NewFrame();
  dc->AbortDoc();
  for (const char* text : {"two", "three"}) {
    dc->StartDoc(text);
    dc->TextOut(0, 0, text);
    dc->NewFrame();
    dc->EndDoc();
  }
  EXPECT_EQ(out.str(), "two\n\n\f\nthree\n\n");
}

TEST(TextDeviceTest, FailurePoints) {
  std::ostringstream out;
  TextDeviceOptions options = Small(out);
  options.fail_start_doc = true;
  EXPECT_LT(CreateTextDevice(options)->StartDoc("x"), 0);

  options = Small(out);
  options.fail_new_frame_at = 2;
  auto dc = CreateTextDevice(options);
  dc->StartDoc("x");
  EXPECT_GT(dc->NewFrame(), 0);
  EXPECT_EQ(dc->NewFrame(), SP_ERROR);

  options = Small(out);
  bool cancelled = false;
  int calls = 0;
  options.cancel_at = 2;
  options.before_abort = [&] { cancelled = true; };
  dc = CreateTextDevice(options);
  dc->SetAbortProc([&](int) {
    ++calls;
    return cancelled ? 0 : 1;
  });
  dc->StartDoc("x");
  EXPECT_GT(dc->NewFrame(), 0);
  EXPECT_EQ(dc->NewFrame(), SP_APPABORT);
  EXPECT_EQ(calls, 2);
  EXPECT_LT(dc->EndDoc(), 0);  // the abort procedure dropped the document
  EXPECT_EQ(out.str(), "");
}

TEST(TextDeviceTest, RegisteredDriverWritesToThePortFile) {
  RegisterBuiltInDrivers();
  ::lw::testing::TempFolder folder;
  std::filesystem::path path = folder.path() / "preview.txt";
  auto dc = CreateDC("text", "Preview", path.string());
  ASSERT_NE(dc, nullptr);
  EXPECT_TRUE(CreateIC("TEXT", "Preview", path.string())->IsInformationContext());
  EXPECT_EQ(dc->GetDeviceCaps(HORZRES), 80);
  EXPECT_EQ(dc->GetDeviceCaps(VERTRES), 66);
  dc->StartDoc("x");
  dc->TextOut(0, 0, "hello");
  dc->NewFrame();
  dc->EndDoc();
  std::ifstream in(path);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "hello");
}

}  // namespace
}  // namespace lw::device
