// The subset a CID-keyed font embeds: every glyph the pages were written
// with is in it, under the number the subset gives it, whether or not the
// character each was noted with leads to it in the face's character map.
#include "platform/device/pdf/font_subset.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <memory>
#include <string>
#include <vector>

namespace lw::device {
namespace {

struct FontDeleter {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};

// Glyph numbers and outlines of a font program, as a reader takes them.
class Program {
 public:
  explicit Program(const std::vector<std::uint8_t>& bytes) {
    hb_blob_t* blob = hb_blob_create_or_fail(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<unsigned>(bytes.size()),
                                             HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    font_.reset(hb_font_create(face));
    glyph_count_ = hb_face_get_glyph_count(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
  unsigned glyph_count() const { return glyph_count_; }
  hb_font_t* font() const { return font_.get(); }

 private:
  std::unique_ptr<hb_font_t, FontDeleter> font_;
  unsigned glyph_count_ = 0;
};

bool SameOutline(hb_font_t* a, std::uint32_t glyph_a, hb_font_t* b, std::uint32_t glyph_b) {
  hb_glyph_extents_t ea{}, eb{};
  hb_font_get_glyph_extents(a, glyph_a, &ea);
  hb_font_get_glyph_extents(b, glyph_b, &eb);
  return ea.x_bearing == eb.x_bearing && ea.y_bearing == eb.y_bearing && ea.width == eb.width &&
         ea.height == eb.height &&
         hb_font_get_glyph_h_advance(a, glyph_a) == hb_font_get_glyph_h_advance(b, glyph_b);
}

TEST(SubsetGlyphs, KeepsEveryGlyphUnderItsNewNumber) {
  fonts::FallbackFonts fallback;
  std::optional<fonts::FallbackFont> found = fallback.For(U'Ж', 0);
  ASSERT_TRUE(found);
  std::string reason;
  std::unique_ptr<PdfFace> face = PdfFace::OpenFallback(*found, reason);
  ASSERT_NE(face, nullptr) << reason;
  std::unique_ptr<hb_font_t, FontDeleter> whole(hb_font_create(face->hb_face()));

  struct Case {
    const char* what;
    std::u32string drawn;  // the glyphs are those of these characters
    std::u32string noted;  // the characters they are noted with; empty: none
  };
  const Case cases[] = {
      {"each glyph noted with its character", U"aЖ→─", U"aЖ→─"},
      {"a glyph noted with another face's character", U"aЖ", U"a中"},
      {"a glyph noted with a space in place of none", U"aЖ", U"a "},
      {"no characters", U"aЖ", U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> glyphs;
    for (char32_t ch : c.drawn) glyphs.push_back(face->Glyph(ch));
    std::vector<char32_t> noted(c.noted.begin(), c.noted.end());
    std::optional<GlyphSubset> subset = SubsetGlyphs(*face, glyphs, noted);
    ASSERT_TRUE(subset);
    ASSERT_EQ(subset->new_glyphs.size(), glyphs.size());
    Program program(subset->program);
    // Nothing but the glyphs asked for and the missing glyph.
    EXPECT_LE(program.glyph_count(), glyphs.size() + 2);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_NE(subset->new_glyphs[i], 0u) << i;
      EXPECT_LT(subset->new_glyphs[i], program.glyph_count()) << i;
      EXPECT_TRUE(SameOutline(whole.get(), glyphs[i], program.font(), subset->new_glyphs[i])) << i;
    }
  }
}

}  // namespace
}  // namespace lw::device
