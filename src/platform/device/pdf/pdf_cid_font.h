// A font file's face as a CID-keyed font of one PDF document: a Type 0 font
// with the Identity-H encoding, so that text is drawn in glyph numbers, two
// bytes a glyph, and any character the face has can be printed. The
// descendant is a CIDFontType2 font for TrueType outlines (its CIDs are the
// face's glyph numbers, mapped to those of the subset) or a CIDFontType0
// font for CFF ones (whose subset keeps the glyph numbers). Each glyph used
// gets its width and its character in a ToUnicode map, so that text
// extraction gives back the characters printed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/device/pdf/pdf_font_resource.h"

namespace lw::device {

class PdfCidFont final : public PdfFontResource {
 public:
  // `face` is a font file's face and outlives the document.
  PdfCidFont(const PdfFace& face, int object, std::string resource_name);

  // Notes `glyph` as drawn for the character `c`, so that it is embedded
  // and extraction gives `c` for it (the first character it was drawn for).
  // A mark drawn over the character before it may be given a width of its
  // own (`width`, thousandths of an em; none when negative) so that its box
  // lies over that character's and not over the next one's.
  void NoteGlyph(std::uint32_t glyph, char32_t c, std::int32_t width = -1) {
    if (glyph >= text_.size()) {
      text_.resize(glyph + 1, 0);
      widths_.resize(glyph + 1, -1);
      forms_.resize(glyph + 1, GlyphForm::not_noted);
    }
    if (text_[glyph] == 0) NoteNewGlyph(glyph, c, width);
  }
  // How a glyph's number goes into a literal string: its two bytes as they
  // are, or with one escaped. A byte is escaped when it is a line end,
  // which a reader would take as another, or a parenthesis or a backslash,
  // which are the string's syntax.
  enum class GlyphForm : std::uint8_t { not_noted, plain, escaped };
  static constexpr bool EscapedInString(unsigned char byte) {
    return byte == '\r' || byte == '(' || byte == ')' || byte == '\\';
  }
  // By glyph, whether it is noted and how its number is written, for loops
  // that write glyphs mostly drawn before; NoteGlyph may move it.
  std::span<const GlyphForm> forms() const { return forms_; }
  // The advance of `glyph` in thousandths of an em (its given width once
  // noted with one).
  std::int32_t Width(std::uint32_t glyph) const {
    return glyph < text_.size() && text_[glyph] != 0 ? widths_[glyph] : OwnWidth(glyph);
  }

  std::uint64_t size_bound() const override;
  bool uses_win_ansi_map() const override { return false; }
  bool Write(PdfWriter& writer, PageCompressor& compressor, int to_unicode) const override;

 private:
  // NoteGlyph for a glyph drawn the first time: its width is worked out
  // once, here.
  void NoteNewGlyph(std::uint32_t glyph, char32_t c, std::int32_t width);
  std::int32_t OwnWidth(std::uint32_t glyph) const;
  std::string ToUnicodeCMap(const std::vector<std::uint32_t>& glyphs) const;
  bool WriteStream(PdfWriter& writer, PageCompressor& compressor, int object,
                   std::string dictionary, std::span<const std::uint8_t> data) const;

  std::vector<char32_t> text_;        // by glyph: its character, 0 when not drawn
  std::vector<std::int32_t> widths_;  // by glyph: its width once drawn
  std::vector<GlyphForm> forms_;      // by glyph
  std::vector<std::uint32_t> used_;
  std::uint64_t glyph_bytes_ = 0;  // the bounds of the glyphs used
};

}  // namespace lw::device
