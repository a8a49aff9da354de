// Metrics of a TrueType font file, read with FreeType.
#pragma once

#include <optional>
#include <string>

#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::fonts {

// The metrics of the first face in `path`, or none when the file is no
// TrueType font that a PDF can embed and draw Latin-1 text with: it must
// have TrueType outlines, a Windows Unicode character map of format 4 (the
// one libharu reads), a licence that allows embedding, and one advance
// width for the characters of Latin-1.
std::optional<FontMetrics> ReadTrueTypeMetrics(const std::string& path);

}  // namespace lw::fonts
