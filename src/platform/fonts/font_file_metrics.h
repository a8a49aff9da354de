// Metrics of an OpenType font file (TrueType or CFF outlines), read with
// FreeType.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::fonts {

// The metrics of the first face in `path`, or none when the file is no font
// of `format` that a PDF can embed and draw Latin-1 text with: it must have
// outlines of that format (CFF ones named by glyph, not keyed by CID), a
// Windows Unicode character map, a licence that allows embedding its
// outlines, and one advance width for the characters of Latin-1.
std::optional<FontMetrics> ReadFontFileMetrics(const std::string& path, FontFormat format);
// The same for the bytes of a font file read before.
std::optional<FontMetrics> ReadFontFileMetrics(std::span<const std::uint8_t> bytes,
                                               FontFormat format);

// A face that stands in for characters another font lacks: face `index` of
// a font file's bytes with TrueType or CFF (named glyph) outlines, a Unicode
// character map and a licence that allows embedding, of any pitch. Its
// format and metrics (the advance is that of 'M', or 0), or none.
struct FallbackFontMetrics {
  FontFormat format = FontFormat::kTrueType;
  FontMetrics metrics;
};
std::optional<FallbackFontMetrics> ReadFallbackFontMetrics(std::span<const std::uint8_t> bytes,
                                                           unsigned index);

}  // namespace lw::fonts
