// The fonts the PDF device context reports and the metrics it realises.
#include <gtest/gtest.h>

#include <algorithm>

#include "pdf_test_support.h"
#include "platform/device/pdf/pdf_device_context.h"
#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::device::testing {
namespace {

// Holds copies of what one EnumFonts callback was given, so the tests can check the fonts after
// the enumeration has ended.
struct Reported {
  LogFont font;
  TextMetrics metrics;
  int type = 0;
};

// A null face asks for one font of each face, a name for the fonts of that face. The callback
// returns 1 each time so that the enumeration runs to its end. The result of EnumFonts is dropped
// here; StopsWhenTheCallbackSaysSo checks it.
std::vector<Reported> Enumerate(DeviceContext& dc, const std::string* face) {
  std::vector<Reported> reported;
  dc.EnumFonts(face, [&](const LogFont& f, const TextMetrics& m, int type) {
    reported.push_back({f, m, type});
    return 1;
  });
  return reported;
}

// Runs on an information context, which refuses StartDoc, so the folder named here is not written
// to. Each test gets its own context, and a font selected in one cannot carry over into another.
class PdfFontsTest : public ::testing::Test {
 protected:
  // Twips are 1/1440 inch: the heights and metrics expected below hold only in this mode.
  void SetUp() override { dc->SetMapMode(MM_TWIPS); }
  std::unique_ptr<DeviceContext> dc = CreatePdfDeviceContext("/nonexistent", true, {});
};

TEST_F(PdfFontsTest, ReportsEachFaceOnceAsAFixedPitchModernDeviceFont) {
  std::vector<Reported> faces = Enumerate(*dc, nullptr);
  ASSERT_GE(faces.size(), 3u);
  EXPECT_EQ(faces.front().font.lfFaceName, "Courier");
  std::vector<std::string> names;
  for (const Reported& r : faces) {
    names.push_back(r.font.lfFaceName);
    EXPECT_EQ(r.type & DEVICE_FONTTYPE, DEVICE_FONTTYPE);
    // Bit 0x01 is FIXED_PITCH and 0x30 is FF_MODERN. The mask lets other bits be set as well.
    EXPECT_EQ(r.font.lfPitchAndFamily & 0x31, 0x31);
    EXPECT_EQ(r.font.lfItalic, 0);
    EXPECT_LE(r.font.lfWeight, 400);
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans Mono"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Liberation Mono"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Nimbus Mono PS"), names.end());
}

// The other faces are found only when a face other than Courier is asked
// for or the caller goes on past Courier, once per context: a listing in
// Courier never starts fontconfig.
TEST(PdfFaceDiscovery, OnlyWhenAFaceBeyondCourierIsWanted) {
  int discoveries = 0;
  // Built directly rather than through CreatePdfDeviceContext, so that the counting function can
  // stand in for the discovery. The destination may be null because no document is started here.
  PdfDeviceContext dc(
      {},
      [&] {
        ++discoveries;
        return fonts::DiscoverFixedPitchFaces();
      },
      nullptr);
  dc.SetMapMode(MM_TWIPS);
  LogFont courier;
  courier.lfFaceName = "Courier";
  courier.lfHeight = 200;
  EXPECT_EQ(dc.SelectFont(courier), 1);
  std::string name = "Courier";
  EXPECT_FALSE(Enumerate(dc, &name).empty());
  std::string first;
  // Returning 0 at the first face ends the enumeration at Courier. The count checked below must
  // still be 0, so the search may start only once the callback has asked for more.
  dc.EnumFonts(nullptr, [&](const LogFont& f, const TextMetrics&, int) {
    first = f.lfFaceName;
    return 0;
  });
  EXPECT_EQ(first, "Courier");
  EXPECT_EQ(discoveries, 0);

  std::vector<Reported> all = Enumerate(dc, nullptr);
  EXPECT_EQ(discoveries, 1);
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all.front().font.lfFaceName, "Courier");
  // Courier is reported before the search runs, so a discovered list that holds it too must not
  // bring it up a second time.
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const Reported& r) { return r.font.lfFaceName == "Courier"; }),
            1);
  LogFont other;
  other.lfFaceName = "DejaVu Sans Mono";
  EXPECT_EQ(dc.SelectFont(other), 1);
  // An unknown name is looked up in the faces already found: it fails, but the count stays at 1.
  other.lfFaceName = "No Such Face";
  EXPECT_EQ(dc.SelectFont(other), 0);
  EXPECT_EQ(discoveries, 1);
}

TEST_F(PdfFontsTest, StopsWhenTheCallbackSaysSo) {
  int calls = 0;
  // EnumFonts gives the callback's last result, here 0. For an unknown face the callback is not
  // called, so the result is 1 and the count stays where it was.
  EXPECT_EQ(dc->EnumFonts(nullptr,
                          [&](const LogFont&, const TextMetrics&, int) {
                            ++calls;
                            return 0;
                          }),
            0);
  EXPECT_EQ(calls, 1);
  std::string unknown = "No Such Face";
  EXPECT_EQ(dc->EnumFonts(&unknown,
                          [&](const LogFont&, const TextMetrics&, int) {
                            ++calls;
                            return 0;
                          }),
            1);
  EXPECT_EQ(calls, 1);
}

// The upright normal-weight fonts of a face, as the size list filters them.
std::vector<Reported> Upright(const std::vector<Reported>& fonts) {
  std::vector<Reported> upright;
  for (const Reported& r : fonts) {
    // Of the four variants of a face, bold fails on its weight of 700 and italic on its flag,
    // which leaves the regular one.
    if (!r.metrics.tmItalic && !r.metrics.tmUnderlined && !r.metrics.tmStruckOut &&
        r.metrics.tmWeight <= 400) {
      upright.push_back(r);
    }
  }
  return upright;
}

class PdfFaceTest : public PdfFontsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PdfFaceTest, ReportsOneScalableUprightFontAndItsStyledVariants) {
  std::string face = GetParam();
  std::vector<Reported> fonts = Enumerate(*dc, &face);
  // Regular, bold, italic and bold italic: bold and italic are each counted twice below.
  ASSERT_EQ(fonts.size(), 4u);
  int bold = 0, italic = 0;
  for (const Reported& r : fonts) {
    EXPECT_EQ(r.font.lfFaceName, face);
    EXPECT_EQ(r.type & DEVICE_FONTTYPE, DEVICE_FONTTYPE);
    EXPECT_EQ(r.metrics.tmPitchAndFamily & 0x31, 0x31);
    // 1440 twips are 72 points, well above the 14 points (280 twips) at which the size list ends.
    EXPECT_GE(r.font.lfHeight, 1440);
    EXPECT_GE(r.metrics.tmHeight, 1440);
    EXPECT_EQ(r.font.lfWeight, r.metrics.tmWeight);
    EXPECT_EQ(r.font.lfItalic, r.metrics.tmItalic);
    bold += r.metrics.tmWeight == 700;
    italic += r.metrics.tmItalic;
  }
  EXPECT_EQ(bold, 2);
  EXPECT_EQ(italic, 2);
  // So the size list offers 6 to 14 for the face, and nothing else.
  ASSERT_EQ(Upright(fonts).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faces, PdfFaceTest,
                         ::testing::Values("Courier", "DejaVu Sans Mono", "Liberation Mono",
                                           "Nimbus Mono PS"));

struct MetricsCase {
  const char* face;
  std::int32_t height;
  // Only the height, ascent, descent, leading and width are compared with this; weight and italic
  // are the same for every case and checked as constants.
  TextMetrics expected;  // tmHeight, tmAscent, tmDescent, ... as declared
};

class PdfMetricsTest : public PdfFontsTest, public ::testing::WithParamInterface<MetricsCase> {};

TEST_P(PdfMetricsTest, ScalesTheFontsOwnMetricsToTheEmHeight) {
  const MetricsCase& c = GetParam();
  ASSERT_EQ(dc->SelectFont(Font(c.face, c.height)), 1);
  TextMetrics tm;
  ASSERT_EQ(dc->GetTextMetrics(tm), 1);
  EXPECT_EQ(tm.tmHeight, c.expected.tmHeight);
  EXPECT_EQ(tm.tmAscent, c.expected.tmAscent);
  EXPECT_EQ(tm.tmDescent, c.expected.tmDescent);
  EXPECT_EQ(tm.tmExternalLeading, c.expected.tmExternalLeading);
  EXPECT_EQ(tm.tmAveCharWidth, c.expected.tmAveCharWidth);
  EXPECT_EQ(tm.tmWeight, 400);
  EXPECT_EQ(tm.tmItalic, 0);
}

// The height is the sum of the rounded ascent and descent, not a rounding of its own. DejaVu Sans
// Mono at 160 shows the difference: 1901 * 160 / 2048 gives 149 and 483 * 160 / 2048 gives 38, so
// 187 is expected, while 2384 * 160 / 2048 alone would round to 186.
TextMetrics Expect(std::int32_t ascent, std::int32_t descent, std::int32_t gap,
                   std::int32_t width) {
  TextMetrics m;
  m.tmHeight = ascent + descent;
  m.tmAscent = ascent;
  m.tmDescent = descent;
  m.tmExternalLeading = gap;
  m.tmAveCharWidth = width;
  return m;
}

// Each value is font units * height / units per em, rounded to nearest: Courier at 200 has an
// ascent of 629 * 200 / 1000 = 125.8, so 126. Heights of 200 and -200 expect the same metrics, as
// either sign gives the em height.
INSTANTIATE_TEST_SUITE_P(Sizes, PdfMetricsTest,
                         ::testing::Values(
                             // Courier: 629 + 157 + 214 of 1000 units, advance 600.
                             MetricsCase{"Courier", 200, Expect(126, 31, 43, 120)},
                             MetricsCase{"Courier", -200, Expect(126, 31, 43, 120)},
                             MetricsCase{"Courier", 240, Expect(151, 38, 51, 144)},
                             // DejaVu Sans Mono: 1901 + 483 of 2048 units, advance 1233.
                             MetricsCase{"DejaVu Sans Mono", 200, Expect(186, 47, 0, 120)},
                             MetricsCase{"DejaVu Sans Mono", 160, Expect(149, 38, 0, 96)},
                             // Liberation Mono: 1705 + 615 of 2048 units, advance 1229.
                             MetricsCase{"Liberation Mono", 200, Expect(167, 60, 0, 120)},
                             // Nimbus Mono PS (CFF): 603 + 397 + 200 of 1000 units, advance 600.
                             MetricsCase{"Nimbus Mono PS", 200, Expect(121, 79, 40, 120)}));

TEST_F(PdfFontsTest, AFaceItDoesNotOfferIsNotSelected) {
  ASSERT_EQ(dc->SelectFont(Font("Liberation Mono", 200)), 1);
  EXPECT_EQ(dc->SelectFont(Font("Helvetica", 200)), 0);
  // Face names are matched by case: "Courier" is offered, "courier" is not.
  EXPECT_EQ(dc->SelectFont(Font("courier", 200)), 0);
  // The font selected before stays.
  TextMetrics tm;
  ASSERT_EQ(dc->GetTextMetrics(tm), 1);
  // 60 is Liberation Mono's descent at 200. Courier's would be 31, so a silent change to it would
  // show.
  EXPECT_EQ(tm.tmDescent, 60);
}

}  // namespace
}  // namespace lw::device::testing
