// A font as a resource of one PDF document. Text is drawn in WinAnsi codes,
// one byte a character, as the listing's Latin-1 bytes are. Courier is the
// PDF base font and is not embedded; a font file is embedded at the end of
// the document as a subset of the glyphs its pages used (TrueType as a
// TrueType font, CFF as a Type 1C font), with a ToUnicode map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/pdf/page_compressor.h"
#include "platform/device/pdf/pdf_writer.h"
#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::device {

class PdfFont {
 public:
  // `font` outlives the document; `object` is the font dictionary's number
  // and `resource_name` its name in the pages' resources ("F1").
  PdfFont(const fonts::FixedPitchFont& font, int object, std::string resource_name);

  const fonts::FixedPitchFont& font() const { return font_; }
  int object() const { return object_; }
  const std::string& resource_name() const { return resource_name_; }
  bool embedded() const { return font_.format != fonts::FontFormat::kBaseFont; }
  // The advance of every glyph in thousandths of an em, as the font's
  // widths give it to PDF readers.
  std::int32_t width() const { return width_; }

  // Notes the codes of `text` as printed, so that their glyphs are embedded.
  void NoteUsed(unsigned char code) { used_[code] = true; }

  // An upper bound of the bytes Write will add to the file.
  std::uint64_t size_bound() const { return size_bound_; }

  // Writes the font dictionary, and for an embedded font its descriptor and
  // its program; `to_unicode` is the ToUnicode map's object. False when the
  // font file cannot be read or cut down any more.
  bool Write(PdfWriter& writer, PageCompressor& compressor, int to_unicode) const;

 private:
  void WriteWidths(std::string& out) const;

  const fonts::FixedPitchFont& font_;
  int object_;
  std::string resource_name_;
  std::int32_t width_ = 0;
  std::uint64_t size_bound_ = 0;
  std::array<bool, 256> used_{};
};

}  // namespace lw::device
