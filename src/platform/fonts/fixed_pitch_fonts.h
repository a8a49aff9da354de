// The fixed-pitch fonts the PDF drivers can draw: the PDF base font Courier
// and every monospace OpenType font, TrueType (.ttf) or CFF (.otf), that
// fontconfig knows, each face with its style variants and the metrics of
// the font itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lw::fonts {

// Metrics in font units; `units_per_em` units make one em (the font size).
struct FontMetrics {
  std::int32_t units_per_em = 0;
  std::int32_t ascent = 0;   // above the baseline
  std::int32_t descent = 0;  // below the baseline, positive
  std::int32_t line_gap = 0;
  std::int32_t advance_width = 0;  // of every character: the fonts are fixed pitch
};

// What draws a font: a PDF base font, or a font file with TrueType or CFF
// outlines, embedded in each document that uses it.
enum class FontFormat { kBaseFont, kTrueType, kCff };

// One style variant of a face.
struct FixedPitchFont {
  std::string face_name;
  std::string file_path;  // the font file; empty for a PDF base font
  std::string base_font;  // the PDF base font name ("Courier-Bold"); empty for a file
  FontFormat format = FontFormat::kBaseFont;
  std::int32_t weight = 400;  // OpenType scale: 400 regular, 700 bold
  bool bold = false;          // weight above 400
  bool italic = false;        // italic or oblique
  FontMetrics metrics;
};

struct FixedPitchFace {
  std::string face_name;
  // variants[0] is the regular one: upright, of the greatest weight up to 400.
  std::vector<FixedPitchFont> variants;
};

// Longest face name the program can keep (its font settings hold 31 characters).
inline constexpr std::size_t kMaxFaceNameLength = 31;

// The PDF base font Courier, which needs no font file.
FixedPitchFace CourierFace();

// Courier first, then the faces of font files in the order fontconfig lists
// them.
// A face without a regular variant, or with a longer name than the program
// keeps, is not offered; nor is a font that cannot be embedded in a PDF.
// Each call finds them anew, opening every font file (FixedPitchFaceCache
// keeps them).
std::vector<FixedPitchFace> DiscoverFixedPitchFaces();

// What gives a device context the faces when it needs them:
// DiscoverFixedPitchFaces, or the Faces of a FixedPitchFaceCache.
using FaceDiscovery = std::function<std::vector<FixedPitchFace>()>;

// The face of that name (exact comparison), or none.
const FixedPitchFace* FindFace(const std::vector<FixedPitchFace>& faces,
                               const std::string& face_name);

}  // namespace lw::fonts
