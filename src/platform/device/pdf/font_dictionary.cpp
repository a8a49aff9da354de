/*
 * Builds pieces of PDF font objects: scaled metrics, object references, subset names and the font
 * descriptor. WriteFontDescriptor appends the whole dictionary to the writer's buffer between
 * BeginObject and EndObject. Font units pass through PerMille, which gives 0 for an em size of
 * zero or less instead of dividing by it.
 */
#include "platform/device/pdf/font_dictionary.h"

#include "platform/device/pdf/pdf_syntax.h"

namespace lw::device {

std::int64_t PerMille(std::int64_t units, std::int32_t units_per_em) {
  if (units_per_em <= 0) return 0;
  std::int64_t scaled = units * 1000;
  // Rounds to nearest, halves away from zero: 1001 units of a 2048 em give 1002024 / 2048 = 489,
  // and -1001 gives -489. The negative side is negated first because integer division truncates
  // toward zero.
  return scaled >= 0 ? (scaled + units_per_em / 2) / units_per_em
                     : -((-scaled + units_per_em / 2) / units_per_em);
}

void AppendReference(std::string& out, int object) {
  AppendInteger(out, object);
  out += " 0 R";
}

std::string SubsetFontName(const std::string& name, std::span<const std::uint32_t> values) {
  std::uint64_t hash = 1469598103934665603ull;
  // Unsigned arithmetic wraps, so the same name and the same values in the same order give the
  // same tag.
  auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  for (char c : name) mix(static_cast<unsigned char>(c));
  for (std::uint32_t v : values) mix(v);
  std::string tag;
  for (int i = 0; i < 6; ++i) {
    // Base 26 digits, lowest first: a hash of 27 would give "BBAAAA".
    tag += static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
  return tag + "+" + name;
}

void WriteFontDescriptor(PdfWriter& writer, int descriptor,
                         const fonts::FontDescription& description,
                         const DescriptorFields& fields) {
  const std::int32_t em = description.units_per_em;
  writer.BeginObject(descriptor);
  std::string& out = writer.out();
  out += "<</Type/FontDescriptor/FontName";
  AppendName(out, fields.font_name);
  out += "/Flags ";
  AppendInteger(out, fields.flags);
  out += "/FontBBox[";
  AppendInteger(out, PerMille(description.x_min, em));
  out += ' ';
  AppendInteger(out, PerMille(description.y_min, em));
  out += ' ';
  AppendInteger(out, PerMille(description.x_max, em));
  out += ' ';
  AppendInteger(out, PerMille(description.y_max, em));
  out += "]/ItalicAngle ";
  AppendReal(out, description.italic_angle, 2);
  out += "/Ascent ";
  AppendInteger(out, PerMille(description.ascent, em));
  out += "/Descent ";
  AppendInteger(out, PerMille(description.descent, em));
  out += "/CapHeight ";
  AppendInteger(out, PerMille(description.cap_height, em));
  out += "/StemV ";
  AppendInteger(out, fields.bold ? 120 : 80);
  if (fields.missing_width >= 0) {
    out += "/MissingWidth ";
    AppendInteger(out, fields.missing_width);
  }
  // The key is appended raw, so it must bring its own leading slash.
  out += fields.font_file_key;
  out += ' ';
  AppendReference(out, fields.font_file);
  out += ">>";
  writer.EndObject();
}

}  // namespace lw::device
