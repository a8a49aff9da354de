// A simple font as a resource of one PDF document. Text is drawn in WinAnsi
// codes, one byte a character, as the listing's Latin-1 bytes are. Courier
// is the PDF base font and is not embedded; a font file is embedded at the
// end of the document as a subset of the glyphs its pages used (TrueType as
// a TrueType font, CFF as a Type 1C font), with a ToUnicode map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/pdf/pdf_font_resource.h"
#include "platform/device/pdf/win_ansi.h"

namespace lw::device {

class PdfFont final : public PdfFontResource {
 public:
  // `face` outlives the document.
  PdfFont(const PdfFace& face, int object, std::string resource_name);

  bool embedded() const { return face().embedded(); }
  // The advance of every glyph in thousandths of an em, as the font's
  // widths give it to PDF readers.
  std::int32_t width() const { return width_; }

  // Notes a code as printed, so that its glyph is embedded.
  void NoteUsed(unsigned char code) {
    if (used_[code]) return;
    used_[code] = true;
    if (embedded()) glyph_bytes_ += face().GlyphBound(face().Glyph(WinAnsiCharacter(code)));
  }

  std::uint64_t size_bound() const override;
  bool uses_win_ansi_map() const override { return embedded(); }
  // Writes the font dictionary, and for an embedded font its descriptor and
  // its program.
  bool Write(PdfWriter& writer, PageCompressor& compressor, int to_unicode) const override;

 private:
  void WriteWidths(std::string& out) const;

  std::int32_t width_ = 0;
  std::array<bool, 256> used_{};
  std::uint64_t glyph_bytes_ = 0;  // the bounds of the glyphs used
};

}  // namespace lw::device
