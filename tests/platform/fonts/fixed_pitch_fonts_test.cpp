/*
 * Checks what a discovery of the installed fixed-pitch fonts returns. The fixture runs one
 * discovery, and the tests then look at its front entry, look up faces by name, or compare it with
 * a second discovery. A parameterized test holds faces expected on the machine against figures
 * written here, so it needs those fonts to be installed.
 */
#include "platform/fonts/fixed_pitch_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lw::fonts {
namespace {

// GoogleTest builds a new fixture object for each test, so each starts from a discovery of its own
// and no list is shared.
class FixedPitchFontsTest : public ::testing::Test {
 protected:
  std::vector<FixedPitchFace> faces = DiscoverFixedPitchFaces();
};

TEST_F(FixedPitchFontsTest, CourierComesFirstWithTheBaseFontMetrics) {
  ASSERT_FALSE(faces.empty());
  const FixedPitchFace& courier = faces.front();
  EXPECT_EQ(courier.face_name, "Courier");
  ASSERT_EQ(courier.variants.size(), 4u);
  const FixedPitchFont& regular = courier.variants.front();
  EXPECT_EQ(regular.base_font, "Courier");
  EXPECT_TRUE(regular.file_path.empty());
  EXPECT_EQ(regular.format, FontFormat::kBaseFont);
  EXPECT_FALSE(regular.bold);
  EXPECT_FALSE(regular.italic);
  EXPECT_EQ(regular.metrics.units_per_em, 1000);
  EXPECT_EQ(regular.metrics.ascent, 629);
  EXPECT_EQ(regular.metrics.descent, 157);
  EXPECT_EQ(regular.metrics.advance_width, 600);
  // The flags must agree with the style words in the base font's name: a name with both "Bold" and
  // "Oblique" needs both flags set, and a name with neither needs both clear.
  for (const FixedPitchFont& v : courier.variants) {
    EXPECT_EQ(v.bold, v.base_font.find("Bold") != std::string::npos) << v.base_font;
    EXPECT_EQ(v.italic, v.base_font.find("Oblique") != std::string::npos) << v.base_font;
  }
}

// The metrics of the installed fonts, as their files give them.
struct KnownFace {
  const char* name;
  // Compared as the end of the path, so the folder the font is installed in does not matter.
  const char* regular_file;
  FontFormat format;
  FontMetrics metrics;
};

class KnownFaceTest : public FixedPitchFontsTest,
                      public ::testing::WithParamInterface<KnownFace> {};

TEST_P(KnownFaceTest, OffersTheFaceWithItsFourStyles) {
  const KnownFace& known = GetParam();
  const FixedPitchFace* face = FindFace(faces, known.name);
  ASSERT_NE(face, nullptr) << known.name;
  ASSERT_EQ(face->variants.size(), 4u);
  const FixedPitchFont& regular = face->variants.front();
  EXPECT_FALSE(regular.bold);
  EXPECT_FALSE(regular.italic);
  // Bold is tested below as a weight above 400, so 400 itself still counts as regular, and so does
  // a lighter face.
  EXPECT_LE(regular.weight, 400);
  EXPECT_TRUE(regular.file_path.ends_with(known.regular_file)) << regular.file_path;
  EXPECT_TRUE(regular.base_font.empty());
  EXPECT_EQ(regular.metrics.units_per_em, known.metrics.units_per_em);
  EXPECT_EQ(regular.metrics.ascent, known.metrics.ascent);
  EXPECT_EQ(regular.metrics.descent, known.metrics.descent);
  EXPECT_EQ(regular.metrics.line_gap, known.metrics.line_gap);
  EXPECT_EQ(regular.metrics.advance_width, known.metrics.advance_width);
  // The flags add up as 0 or 1. Regular, bold, italic and bold italic together give two bold and
  // two italic.
  int bold = 0, italic = 0;
  for (const FixedPitchFont& v : face->variants) {
    bold += v.bold;
    italic += v.italic;
    EXPECT_EQ(v.bold, v.weight > 400);
    EXPECT_EQ(v.format, known.format) << v.file_path;
    EXPECT_TRUE(v.file_path.ends_with(known.format == FontFormat::kCff ? ".otf" : ".ttf"));
  }
  EXPECT_EQ(bold, 2);
  EXPECT_EQ(italic, 2);
}

INSTANTIATE_TEST_SUITE_P(Installed, KnownFaceTest,
                         ::testing::Values(KnownFace{"DejaVu Sans Mono",
                                                     "DejaVuSansMono.ttf",
                                                     FontFormat::kTrueType,
                                                     {2048, 1901, 483, 0, 1233}},
                                           KnownFace{"Liberation Mono",
                                                     "LiberationMono-Regular.ttf",
                                                     FontFormat::kTrueType,
                                                     {2048, 1705, 615, 0, 1229}},
                                           // OpenType with CFF outlines.
                                           KnownFace{"Nimbus Mono PS",
                                                     "NimbusMonoPS-Regular.otf",
                                                     FontFormat::kCff,
                                                     {1000, 603, 397, 200, 600}}));

// Duplicates are sought in a sorted copy, because adjacent_find sees only neighbours. The unsorted
// names are kept to compare the order with that of a second discovery.
TEST_F(FixedPitchFontsTest, FacesAreUniqueInAStableOrder) {
  std::vector<std::string> names;
  for (const FixedPitchFace& f : faces) names.push_back(f.face_name);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  std::vector<std::string> again;
  for (const FixedPitchFace& f : DiscoverFixedPitchFaces()) again.push_back(f.face_name);
  EXPECT_EQ(names, again);
  for (const std::string& n : names) EXPECT_LE(n.size(), kMaxFaceNameLength);
}

// A lookup that ignored case would find "courier", and one that matched by prefix could take
// "Courier New Nonexistent" for "Courier".
TEST_F(FixedPitchFontsTest, FindFaceComparesExactly) {
  EXPECT_NE(FindFace(faces, "Courier"), nullptr);
  EXPECT_EQ(FindFace(faces, "courier"), nullptr);
  EXPECT_EQ(FindFace(faces, "Courier New Nonexistent"), nullptr);
}

}  // namespace
}  // namespace lw::fonts
