#include "platform/device/pdf/pdf_font.h"

#include <sys/stat.h>

#include <vector>

#include "platform/device/pdf/font_subset.h"
#include "platform/device/pdf/pdf_syntax.h"
#include "platform/device/pdf/win_ansi.h"
#include "platform/fonts/font_description.h"

namespace lw::device {
namespace {

// Every code from the space up has a width.
constexpr int kFirstChar = 32;
constexpr int kLastChar = 255;

// What a font's dictionaries add to the file beside its program.
constexpr std::uint64_t kFontObjectsBound = 8192;

// Font descriptor flags: fixed pitch, the standard Latin characters, italic.
constexpr int kFixedPitch = 1;
constexpr int kNonsymbolic = 32;
constexpr int kItalic = 64;

std::uint64_t FileSize(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

std::int64_t PerMille(std::int64_t units, std::int32_t units_per_em) {
  if (units_per_em <= 0) return 0;
  std::int64_t scaled = units * 1000;
  return scaled >= 0 ? (scaled + units_per_em / 2) / units_per_em
                     : -((-scaled + units_per_em / 2) / units_per_em);
}

void AppendReference(std::string& out, int object) {
  AppendInteger(out, object);
  out += " 0 R";
}

// The subset's tag: six capitals that differ with the glyphs it holds.
std::string SubsetTag(const std::string& name, const std::vector<char32_t>& characters) {
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  for (char c : name) mix(static_cast<unsigned char>(c));
  for (char32_t c : characters) mix(c);
  std::string tag;
  for (int i = 0; i < 6; ++i) {
    tag += static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
  return tag;
}

}  // namespace

PdfFont::PdfFont(const fonts::FixedPitchFont& font, int object, std::string resource_name)
    : font_(font), object_(object), resource_name_(std::move(resource_name)) {
  width_ =
      static_cast<std::int32_t>(PerMille(font.metrics.advance_width, font.metrics.units_per_em));
  size_bound_ = kFontObjectsBound + (embedded() ? FileSize(font.file_path) : 0);
}

void PdfFont::WriteWidths(std::string& out) const {
  out += "/FirstChar ";
  AppendInteger(out, kFirstChar);
  out += "/LastChar ";
  AppendInteger(out, kLastChar);
  out += "/Widths[";
  for (int code = kFirstChar; code <= kLastChar; ++code) {
    if (code > kFirstChar) out += ' ';
    AppendInteger(out, width_);
  }
  out += ']';
}

bool PdfFont::Write(PdfWriter& writer, PageCompressor& compressor, int to_unicode) const {
  if (!embedded()) {
    writer.BeginObject(object_);
    std::string& out = writer.out();
    out += "<</Type/Font/Subtype/Type1/BaseFont";
    AppendName(out, font_.base_font);
    out += "/Encoding/WinAnsiEncoding>>";
    writer.EndObject();
    return true;
  }

  std::vector<char32_t> characters;
  std::vector<unsigned char> codes;
  for (int code = kFirstChar; code <= kLastChar; ++code) {
    char32_t c = WinAnsiCharacter(static_cast<unsigned char>(code));
    if (!used_[code] || c == 0) continue;
    characters.push_back(c);
    codes.push_back(static_cast<unsigned char>(code));
  }
  std::optional<fonts::FontDescription> description =
      fonts::ReadFontDescription(font_.file_path, characters);
  std::optional<std::vector<std::uint8_t>> program = SubsetFontProgram(font_, characters);
  if (!description || !program) return false;

  const bool cff = font_.format == fonts::FontFormat::kCff;
  const std::int32_t em = description->units_per_em;
  const std::string font_name =
      SubsetTag(description->postscript_name, characters) + "+" + description->postscript_name;
  const int descriptor = writer.NewObject();
  const int font_file = writer.NewObject();

  writer.BeginObject(object_);
  std::string& out = writer.out();
  out += cff ? "<</Type/Font/Subtype/Type1/BaseFont" : "<</Type/Font/Subtype/TrueType/BaseFont";
  AppendName(out, font_name);
  WriteWidths(out);
  if (cff) {
    // The glyphs of a Type 1C program are picked by name: each code used is
    // given the name the font itself has for its character.
    out += "/Encoding<</Type/Encoding/Differences[";
    int next = -1;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const std::string& glyph = description->glyph_names[i];
      if (glyph.empty()) continue;
      if (codes[i] != next) {
        // A number right after a name would read as part of the name.
        if (next >= 0) out += ' ';
        AppendInteger(out, codes[i]);
      }
      AppendName(out, glyph);
      next = codes[i] + 1;
    }
    out += "]>>";
  } else {
    out += "/Encoding/WinAnsiEncoding";
  }
  out += "/FontDescriptor ";
  AppendReference(out, descriptor);
  out += "/ToUnicode ";
  AppendReference(out, to_unicode);
  out += ">>";
  writer.EndObject();

  writer.BeginObject(descriptor);
  out += "<</Type/FontDescriptor/FontName";
  AppendName(out, font_name);
  out += "/Flags ";
  AppendInteger(out, kFixedPitch | kNonsymbolic | (font_.italic ? kItalic : 0));
  out += "/FontBBox[";
  AppendInteger(out, PerMille(description->x_min, em));
  out += ' ';
  AppendInteger(out, PerMille(description->y_min, em));
  out += ' ';
  AppendInteger(out, PerMille(description->x_max, em));
  out += ' ';
  AppendInteger(out, PerMille(description->y_max, em));
  out += "]/ItalicAngle ";
  AppendReal(out, description->italic_angle, 2);
  out += "/Ascent ";
  AppendInteger(out, PerMille(description->ascent, em));
  out += "/Descent ";
  AppendInteger(out, PerMille(description->descent, em));
  out += "/CapHeight ";
  AppendInteger(out, PerMille(description->cap_height, em));
  out += "/StemV ";
  AppendInteger(out, font_.bold ? 120 : 80);
  out += "/MissingWidth ";
  AppendInteger(out, width_);
  out += cff ? "/FontFile3 " : "/FontFile2 ";
  AppendReference(out, font_file);
  out += ">>";
  writer.EndObject();

  std::span<const std::uint8_t> compressed = compressor.Compress(*program);
  if (compressed.empty()) return false;
  std::string dictionary = "/Filter/FlateDecode";
  if (cff) {
    dictionary += "/Subtype/Type1C";
  } else {
    dictionary += "/Length1 ";
    AppendInteger(dictionary, static_cast<std::int64_t>(program->size()));
  }
  writer.WriteStream(font_file, dictionary, compressed);
  return writer.FlushIfFull();
}

}  // namespace lw::device
