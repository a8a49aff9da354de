// The font program a PDF document embeds for a font file: the font cut
// down to the glyphs it printed (HarfBuzz's subsetter), from the bytes the
// face was read from. TrueType fonts are embedded as the whole subset font
// file; CFF fonts as the subset's CFF table, which is what a PDF Type 1C or
// CIDFontType0C font program holds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/device/pdf/pdf_face.h"

namespace lw::device {

// The program of `face` (a TrueType or CFF font) with the glyphs of
// `characters`; none when it cannot be cut down.
std::optional<std::vector<std::uint8_t>> SubsetFontProgram(const PdfFace& face,
                                                           std::span<const char32_t> characters);

// A program with the glyphs a CID-keyed font drew, and where each went: a
// TrueType subset numbers its glyphs anew (`new_glyphs` gives the new
// number of each glyph asked for, in order), a CFF one keeps their numbers.
// `characters` holds the character each glyph was drawn for, in the same
// order: the subset is planned from those, which costs a few look-ups in
// the face's character map instead of a pass over the whole of it, and
// from the glyphs themselves only when a character does not lead to its
// glyph.
struct GlyphSubset {
  std::vector<std::uint8_t> program;
  std::vector<std::uint32_t> new_glyphs;
};
std::optional<GlyphSubset> SubsetGlyphs(const PdfFace& face, std::span<const std::uint32_t> glyphs,
                                        std::span<const char32_t> characters);

}  // namespace lw::device
