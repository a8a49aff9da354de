// Metrics of an OpenType font file (TrueType or CFF outlines), read with
// FreeType.
#pragma once

#include <optional>
#include <string>

#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::fonts {

// The metrics of the first face in `path`, or none when the file is no font
// of `format` that a PDF can embed and draw Latin-1 text with: it must have
// outlines of that format (CFF ones named by glyph, not keyed by CID), a
// Windows Unicode character map, a licence that allows embedding its
// outlines, and one advance width for the characters of Latin-1.
std::optional<FontMetrics> ReadFontFileMetrics(const std::string& path, FontFormat format);

}  // namespace lw::fonts
