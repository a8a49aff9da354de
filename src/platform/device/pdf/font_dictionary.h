// Pieces the font dictionaries of a PDF document share: lengths in
// thousandths of an em, references, subset tags and the font descriptor.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/device/pdf/pdf_writer.h"
#include "platform/fonts/font_description.h"

namespace lw::device {

// Font units as thousandths of the em, rounded to the nearest.
std::int64_t PerMille(std::int64_t units, std::int32_t units_per_em);

// "n 0 R".
void AppendReference(std::string& out, int object);

// A subset font's name: six capitals that differ with the glyphs it holds
// (`values`, characters or glyph numbers), a plus and the font's name.
std::string SubsetFontName(const std::string& name, std::span<const std::uint32_t> values);

// Font descriptor flags.
inline constexpr int kFixedPitchFlag = 1;
inline constexpr int kSymbolicFlag = 4;
inline constexpr int kNonsymbolicFlag = 32;
inline constexpr int kItalicFlag = 64;

// What a font descriptor says beside the description.
struct DescriptorFields {
  std::string font_name;
  int flags = 0;
  bool bold = false;
  std::int32_t missing_width = -1;  // written when not negative
  const char* font_file_key = "/FontFile2";
  int font_file = 0;
};

// Writes object `descriptor`, the font descriptor of `description`.
void WriteFontDescriptor(PdfWriter& writer, int descriptor,
                         const fonts::FontDescription& description, const DescriptorFields& fields);

}  // namespace lw::device
