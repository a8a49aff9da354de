// A face as the PDF documents of one device context draw it. A font file's
// bytes are read once, when the face is first selected or needed, and
// everything after comes from those bytes: the metrics the listing is laid
// out with, the glyphs looked up, the subset embedded at the end of each
// document. A font file replaced or removed meanwhile changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/device/pdf/subset_size_bound.h"
#include "platform/fonts/fallback_fonts.h"
#include "platform/fonts/fixed_pitch_fonts.h"

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace lw::device {

class PdfFace {
 public:
  // A PDF base font (Courier), which has no file.
  explicit PdfFace(const fonts::FixedPitchFont& base_font);
  ~PdfFace();
  PdfFace(const PdfFace&) = delete;
  PdfFace& operator=(const PdfFace&) = delete;

  // The face of a fixed-pitch font file, with the metrics its bytes give.
  // None, with `reason` naming the file and saying why, when it cannot be
  // read or is no longer a font that can be drawn.
  static std::unique_ptr<PdfFace> Open(const fonts::FixedPitchFont& font, std::string& reason);
  // A face that stands in for characters the selected one lacks. None with
  // `reason` when the file cannot be read; none with an empty reason when
  // it can but cannot be embedded.
  static std::unique_ptr<PdfFace> OpenFallback(const fonts::FallbackFont& font,
                                               std::string& reason);

  const fonts::FixedPitchFont& font() const { return font_; }
  bool embedded() const { return font_.format != fonts::FontFormat::kBaseFont; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  unsigned index() const { return index_; }
  hb_face_t* hb_face() const { return hb_face_; }

  // The glyph that draws `c` (0: none); for the base font, its WinAnsi code.
  std::uint32_t Glyph(char32_t c) const;
  // The advance of `glyph` in font units.
  std::int32_t Advance(std::uint32_t glyph) const;
  // The middle of the ink of `glyph` across, from its origin, in font units.
  std::int32_t InkMiddle(std::uint32_t glyph) const;

  // What a subset of this face can take in the file: `fixed_bound` whatever
  // it holds, and up to GlyphBound more for each glyph it holds.
  std::uint64_t fixed_bound() const { return sizes_ ? sizes_->fixed() : 0; }
  std::uint64_t GlyphBound(std::uint32_t glyph) const { return sizes_ ? sizes_->Glyph(glyph) : 0; }

 private:
  PdfFace() = default;
  bool Load(std::string& reason);

  fonts::FixedPitchFont font_;
  std::vector<std::uint8_t> bytes_;
  unsigned index_ = 0;
  hb_blob_t* hb_blob_ = nullptr;
  hb_face_t* hb_face_ = nullptr;
  hb_font_t* hb_font_ = nullptr;
  // The glyphs of the first 256 code points, looked up once.
  std::array<std::uint32_t, 256> latin_glyphs_{};
  std::unique_ptr<SubsetSizeBound> sizes_;
};

}  // namespace lw::device
