// What a PDF font descriptor tells of an embedded font, read from its file
// with FreeType: its PostScript name, its box and heights, its slant, and
// the names of the glyphs that draw given characters.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lw::fonts {

// Lengths in font units of the font's em (units_per_em).
struct FontDescription {
  std::string postscript_name;
  std::int32_t units_per_em = 0;
  std::int32_t x_min = 0;  // the box of all glyphs
  std::int32_t y_min = 0;
  std::int32_t x_max = 0;
  std::int32_t y_max = 0;
  std::int32_t ascent = 0;
  std::int32_t descent = 0;  // below the baseline, negative
  std::int32_t cap_height = 0;
  double italic_angle = 0;  // degrees counter-clockwise from upright
  // The glyph name for each of the characters asked for; empty where the
  // font has no glyph for it or names none.
  std::vector<std::string> glyph_names;
};

// The description of face `index` of a font file's bytes, with the glyph
// names of `characters`; none when FreeType cannot read it.
std::optional<FontDescription> ReadFontDescription(std::span<const std::uint8_t> bytes,
                                                   unsigned index,
                                                   std::span<const char32_t> characters);

}  // namespace lw::fonts
