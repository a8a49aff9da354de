#include "platform/fonts/font_file_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_CID_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <memory>

#include "platform/fonts/freetype_face.h"

namespace lw::fonts {
namespace {

bool HasTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 && length > 0;
}

bool HasWindowsUnicodeMap(FT_Face face) {
  for (FT_Int i = 0; i < face->num_charmaps; ++i) {
    FT_CharMap map = face->charmaps[i];
    if (map->platform_id == 3 && map->encoding_id == 1) return true;
  }
  return false;
}

// Outlines of `format`: TrueType glyphs, or CFF ones that glyph names pick
// (a font keyed by CID has none to pick them by).
bool HasOutlinesOf(FT_Face face, FontFormat format) {
  if (format == FontFormat::kTrueType) return HasTable(face, TTAG_glyf);
  if (format != FontFormat::kCff || !HasTable(face, TTAG_CFF) || !FT_HAS_GLYPH_NAMES(face)) {
    return false;
  }
  FT_Bool cid_keyed = 0;
  return FT_Get_CID_Is_Internally_CID_Keyed(face, &cid_keyed) == 0 && !cid_keyed;
}

// The advance of `code`'s glyph in font units; -1 when it has none.
FT_Pos Advance(FT_Face face, FT_ULong code) {
  FT_UInt glyph = FT_Get_Char_Index(face, code);
  if (glyph == 0) return -1;
  // The advance as the font's metrics tables give it, without loading the
  // glyph's outline.
  FT_Fixed advance = 0;
  if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return -1;
  return static_cast<FT_Pos>(advance);
}

// Every Latin-1 character the font has takes the same advance as 'M'.
bool IsFixedPitch(FT_Face face, FT_Pos advance) {
  for (FT_ULong code = 0x20; code <= 0xFF; ++code) {
    if (code >= 0x7F && code < 0xA0) continue;
    FT_Pos a = Advance(face, code);
    if (a >= 0 && a != advance) return false;
  }
  return true;
}

// A scalable OpenType face with outlines of `format`, a Windows Unicode
// map and a licence that lets a document embed its outlines.
bool IsEmbeddable(FT_Face face, FontFormat format) {
  if (!FT_IS_SFNT(face) || !FT_IS_SCALABLE(face)) return false;
  if (!HasOutlinesOf(face, format) || !HasWindowsUnicodeMap(face)) return false;
  if (FT_Get_FSType_Flags(face) &
      (FT_FSTYPE_RESTRICTED_LICENSE_EMBEDDING | FT_FSTYPE_BITMAP_EMBEDDING_ONLY)) {
    return false;
  }
  return face->units_per_EM != 0;
}

std::optional<FontMetrics> VerticalMetrics(FT_Face face, FT_Pos advance) {
  FontMetrics metrics;
  metrics.units_per_em = face->units_per_EM;
  metrics.ascent = face->ascender;
  metrics.descent = -face->descender;
  metrics.line_gap = face->height - (metrics.ascent + metrics.descent);
  if (metrics.line_gap < 0) metrics.line_gap = 0;
  metrics.advance_width = static_cast<std::int32_t>(advance);
  if (metrics.ascent + metrics.descent <= 0) return std::nullopt;
  return metrics;
}

std::optional<FontMetrics> FixedPitchMetrics(const FreeTypeFace& face, FontFormat format) {
  if (!face.ok() || !IsEmbeddable(face.get(), format)) return std::nullopt;
  FT_Pos advance = Advance(face.get(), 'M');
  if (advance <= 0 || !IsFixedPitch(face.get(), advance)) return std::nullopt;
  return VerticalMetrics(face.get(), advance);
}

}  // namespace

std::optional<FontMetrics> ReadFontFileMetrics(const std::string& path, FontFormat format) {
  return FixedPitchMetrics(FreeTypeFace(path), format);
}

std::optional<FontMetrics> ReadFontFileMetrics(std::span<const std::uint8_t> bytes,
                                               FontFormat format) {
  return FixedPitchMetrics(FreeTypeFace(bytes, 0), format);
}

std::optional<FallbackFontMetrics> ReadFallbackFontMetrics(std::span<const std::uint8_t> bytes,
                                                           unsigned index) {
  FreeTypeFace face(bytes, index);
  if (!face.ok()) return std::nullopt;
  for (FontFormat format : {FontFormat::kTrueType, FontFormat::kCff}) {
    if (!IsEmbeddable(face.get(), format)) continue;
    std::optional<FontMetrics> metrics =
        VerticalMetrics(face.get(), std::max<FT_Pos>(0, Advance(face.get(), 'M')));
    if (!metrics) return std::nullopt;
    return FallbackFontMetrics{format, *metrics};
  }
  return std::nullopt;
}

}  // namespace lw::fonts
