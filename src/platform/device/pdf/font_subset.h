// The font program a PDF document embeds for a font file: the font cut
// down to the glyphs of the characters it printed (HarfBuzz's subsetter).
// TrueType fonts are embedded as the whole subset font file; CFF fonts as
// the subset's CFF table, which is what a PDF Type 1C font program holds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::device {

// The program of `font` (a TrueType or CFF file) with the glyphs of
// `characters`; none when the file cannot be read or cut down.
std::optional<std::vector<std::uint8_t>> SubsetFontProgram(const fonts::FixedPitchFont& font,
                                                           std::span<const char32_t> characters);

}  // namespace lw::device
