/*
 * Turns the codes a document's pages have used into the PDF objects of one simple font. While
 * pages are drawn, the noted codes add to glyph_bytes_, from which size_bound gives its estimate;
 * at the end Write subsets the face to those codes and emits the font dictionary, the descriptor
 * and the compressed program, in that order. A base font needs just a short dictionary. TrueType
 * and CFF programs share the path but differ in encoding, stream keys and subtype.
 */
#include "platform/device/pdf/pdf_font.h"

#include <vector>

#include "platform/device/pdf/font_dictionary.h"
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

}  // namespace

PdfFont::PdfFont(const PdfFace& face, int object, std::string resource_name)
    : PdfFontResource(face, object, std::move(resource_name)) {
  const fonts::FontMetrics& metrics = face.font().metrics;
  // For example, an advance of 1200 in an em of 2000 becomes 600.
  width_ = static_cast<std::int32_t>(PerMille(metrics.advance_width, metrics.units_per_em));
}

std::uint64_t PdfFont::size_bound() const {
  return kFontObjectsBound + (embedded() ? ProgramBound(glyph_bytes_) : 0);
}

// Writes 255 - 32 + 1 = 224 equal entries, used codes or not, because the font is fixed-pitch. The
// count must match /FirstChar and /LastChar.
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
  const fonts::FixedPitchFont& font = face().font();
  if (!embedded()) {
    writer.BeginObject(object());
    std::string& out = writer.out();
    out += "<</Type/Font/Subtype/Type1/BaseFont";
    AppendName(out, font.base_font);
    out += "/Encoding/WinAnsiEncoding>>";
    writer.EndObject();
    return true;
  }

  // The two lists run in parallel: characters[i] is what codes[i] draws, and the glyph names read
  // for `characters` are later looked up by the same index.
  std::vector<char32_t> characters;
  std::vector<unsigned char> codes;
  for (int code = kFirstChar; code <= kLastChar; ++code) {
    char32_t c = WinAnsiCharacter(static_cast<unsigned char>(code));
    // WinAnsiCharacter gives 0 for a code without a character, which has nothing to embed.
    if (!used_[code] || c == 0) continue;
    characters.push_back(c);
    codes.push_back(static_cast<unsigned char>(code));
  }
  std::optional<fonts::FontDescription> description =
      fonts::ReadFontDescription(face().bytes(), face().index(), characters);
  std::optional<std::vector<std::uint8_t>> program = SubsetFontProgram(face(), characters);
  // Nothing has been numbered or written yet, so a failure here leaves the writer as it was.
  if (!description || !program) return false;

  const bool cff = font.format == fonts::FontFormat::kCff;
  const std::vector<std::uint32_t> values(characters.begin(), characters.end());
  // The same name goes into the font dictionary and the descriptor, where PDF requires the two to
  // agree.
  const std::string font_name = SubsetFontName(description->postscript_name, values);
  // Both numbers are taken now because the objects that refer to them are written before the
  // objects themselves.
  const int descriptor = writer.NewObject();
  const int font_file = writer.NewObject();

  writer.BeginObject(object());
  std::string& out = writer.out();
  out += cff ? "<</Type/Font/Subtype/Type1/BaseFont" : "<</Type/Font/Subtype/TrueType/BaseFont";
  AppendName(out, font_name);
  WriteWidths(out);
  if (cff) {
    // The glyphs of a Type 1C program are picked by name: each code used is
    // given the name the font itself has for its character.
    out += "/Encoding<</Type/Encoding/Differences[";
    // `next` is the code the following name would get without a number. Codes 65, 66 and 68 named
    // A, B and D come out as "65/A/B 68/D". A code with an empty name is skipped and leaves `next`
    // alone, so the code after it starts with its own number.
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

  DescriptorFields fields;
  fields.font_name = font_name;
  fields.flags = kFixedPitchFlag | kNonsymbolicFlag | (font.italic ? kItalicFlag : 0);
  fields.bold = font.bold;
  fields.missing_width = width_;
  fields.font_file_key = cff ? "/FontFile3" : "/FontFile2";
  fields.font_file = font_file;
  WriteFontDescriptor(writer, descriptor, *description, fields);

  std::span<const std::uint8_t> compressed = compressor.Compress(*program);
  if (compressed.empty()) return false;
  std::string dictionary = "/Filter/FlateDecode";
  if (cff) {
    dictionary += "/Subtype/Type1C";
  } else {
    // /Length1 is the size of the TrueType program before compression, unlike the /Length that
    // WriteStream adds.
    dictionary += "/Length1 ";
    AppendInteger(dictionary, static_cast<std::int64_t>(program->size()));
  }
  writer.WriteStream(font_file, dictionary, compressed);
  return writer.FlushIfFull();
}

}  // namespace lw::device
