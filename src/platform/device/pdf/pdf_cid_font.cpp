/*
 * Writes a composite (Type0) font whose two-byte character codes are the face's own glyph numbers.
 * While pages are drawn, NoteNewGlyph records each glyph's text, width, string form and size;
 * these give the running size bound. At the end, Write sorts the glyphs, cuts the font program
 * down to them, and writes the dictionaries, the widths, the compressed program and the map back
 * to Unicode. Code, width and text all hang on the original glyph number, so a subset that
 * renumbers its glyphs needs one more map.
 */
#include "platform/device/pdf/pdf_cid_font.h"

#include <algorithm>
#include <cstdio>

#include "platform/device/pdf/font_dictionary.h"
#include "platform/device/pdf/font_subset.h"
#include "platform/device/pdf/pdf_syntax.h"
#include "platform/fonts/font_description.h"

namespace lw::device {
namespace {

// What the font's dictionaries and maps add to the file beside the entries
// per glyph and the program.
constexpr std::uint64_t kFontObjectsBound = 8192;
// ToUnicode entries go in blocks of at most this many.
constexpr std::size_t kCMapBlock = 100;

void AppendHex4(std::string& out, std::uint32_t value) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(value & 0xFFFF));
  out += hex;
}

// `c` in UTF-16BE, as hex digits.
void AppendUtf16Hex(std::string& out, char32_t c) {
  // Characters past U+FFFF become a surrogate pair: U+1F600 leaves v = 0xF600, whose top bits give
  // D83D and low ten bits DE00.
  if (c >= 0x10000) {
    const std::uint32_t v = c - 0x10000;
    AppendHex4(out, 0xD800 + (v >> 10));
    AppendHex4(out, 0xDC00 + (v & 0x3FF));
  } else {
    AppendHex4(out, c);
  }
}

}  // namespace

PdfCidFont::PdfCidFont(const PdfFace& face, int object, std::string resource_name)
    : PdfFontResource(face, object, std::move(resource_name)) {}

std::int32_t PdfCidFont::OwnWidth(std::uint32_t glyph) const {
  // An advance of 1229 units in an em of 2048 gives 600.
  return static_cast<std::int32_t>(
      PerMille(face().Advance(glyph), face().font().metrics.units_per_em));
}

// Call once for each glyph: every call adds to `used_` and to the byte count. A character of 0 is
// recorded as a space, and a negative width stands for the face's own advance. The glyph counts as
// escaped if either byte of its code needs escaping in a PDF string.
void PdfCidFont::NoteNewGlyph(std::uint32_t glyph, char32_t c, std::int32_t width) {
  text_[glyph] = c == 0 ? U' ' : c;
  widths_[glyph] = width >= 0 ? width : OwnWidth(glyph);
  forms_[glyph] = EscapedInString(static_cast<unsigned char>(glyph >> 8)) ||
                          EscapedInString(static_cast<unsigned char>(glyph))
                      ? GlyphForm::escaped
                      : GlyphForm::plain;
  used_.push_back(glyph);
  glyph_bytes_ += face().GlyphBound(glyph);
}

std::uint64_t PdfCidFont::size_bound() const {
  return kFontObjectsBound + ProgramBound(glyph_bytes_);
}

std::string PdfCidFont::ToUnicodeCMap(const std::vector<std::uint32_t>& glyphs) const {
  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n"
      "12 dict begin\n"
      "begincmap\n"
      "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
      "/CMapName /Listwright-Identity-UCS def\n"
      "/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // Each block states its length up front, so the last one is counted separately: 250 glyphs go as
  // 100, 100 and 50.
  for (std::size_t at = 0; at < glyphs.size(); at += kCMapBlock) {
    const std::size_t end = std::min(glyphs.size(), at + kCMapBlock);
    cmap += std::to_string(end - at) + " beginbfchar\n";
    for (std::size_t i = at; i < end; ++i) {
      cmap += '<';
      AppendHex4(cmap, glyphs[i]);
      cmap += "> <";
      AppendUtf16Hex(cmap, text_[glyphs[i]]);
      cmap += ">\n";
    }
    cmap += "endbfchar\n";
  }
  cmap +=
      "endcmap\n"
      "CMapName currentdict /CMap defineresource pop\n"
      "end\n"
      "end\n";
  return cmap;
}

bool PdfCidFont::WriteStream(PdfWriter& writer, PageCompressor& compressor, int object,
                             std::string dictionary, std::span<const std::uint8_t> data) const {
  // The span points into the compressor's own buffer, so it has to be written before the next
  // stream is compressed.
  std::span<const std::uint8_t> compressed = compressor.Compress(data);
  if (compressed.empty()) return false;
  writer.WriteStream(object, "/Filter/FlateDecode" + dictionary, compressed);
  return true;
}

bool PdfCidFont::Write(PdfWriter& writer, PageCompressor& compressor, int) const {
  // `used_` is in order of first use. Ascending order lets /W join consecutive glyphs into runs
  // and makes the last glyph the highest CID; `characters` and the subset's `new_glyphs` follow
  // this same order.
  std::vector<std::uint32_t> glyphs = used_;
  std::sort(glyphs.begin(), glyphs.end());
  std::optional<fonts::FontDescription> description =
      fonts::ReadFontDescription(face().bytes(), face().index(), {});
  std::vector<char32_t> characters;
  characters.reserve(glyphs.size());
  for (std::uint32_t glyph : glyphs) characters.push_back(text_[glyph]);
  std::optional<GlyphSubset> subset = SubsetGlyphs(face(), glyphs, characters);
  // Checked before object numbers are taken, so a font that cannot be described or cut down leaves
  // the writer untouched.
  if (!description || !subset) return false;

  const fonts::FixedPitchFont& font = face().font();
  const bool cff = font.format == fonts::FontFormat::kCff;
  const bool fixed_pitch = !font.face_name.empty();
  const std::string font_name = SubsetFontName(
      description->postscript_name.empty() ? "Font" : description->postscript_name, glyphs);
  // For a fixed-pitch font the default is the common advance, so glyphs of that width need no /W
  // entry.
  const std::int32_t default_width =
      fixed_pitch ? static_cast<std::int32_t>(
                        PerMille(font.metrics.advance_width, font.metrics.units_per_em))
                  : 1000;
  const int descendant = writer.NewObject();
  const int descriptor = writer.NewObject();
  const int font_file = writer.NewObject();
  const int to_unicode = writer.NewObject();
  // Only a TrueType subset renumbers its glyphs; a CFF one keeps them, and its CIDs need no map.
  const int cid_to_gid = cff ? 0 : writer.NewObject();

  writer.BeginObject(object());
  std::string& out = writer.out();
  out += "<</Type/Font/Subtype/Type0/BaseFont";
  AppendName(out, font_name);
  out += "/Encoding/Identity-H/DescendantFonts[";
  AppendReference(out, descendant);
  out += "]/ToUnicode ";
  AppendReference(out, to_unicode);
  out += ">>";
  writer.EndObject();

  writer.BeginObject(descendant);
  out += cff ? "<</Type/Font/Subtype/CIDFontType0/BaseFont"
             : "<</Type/Font/Subtype/CIDFontType2/BaseFont";
  AppendName(out, font_name);
  out += "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ";
  AppendReference(out, descriptor);
  out += "/DW ";
  AppendInteger(out, default_width);
  // The widths that differ from the default, in runs of consecutive CIDs.
  out += "/W[";
  // `next` is the CID that would continue the open run, or -1 before the first. With a default of
  // 600, glyphs 5 and 6 of width 500 and glyph 9 of width 1000 give 5[500 500] 9[1000]. A skipped
  // glyph leaves `next` behind, which ends the run.
  std::int64_t next = -1;
  for (std::uint32_t glyph : glyphs) {
    const std::int32_t width = Width(glyph);
    if (width == default_width) continue;
    if (glyph != next) {
      if (next >= 0) out += "] ";
      AppendInteger(out, glyph);
      out += '[';
    } else {
      out += ' ';
    }
    AppendInteger(out, width);
    next = static_cast<std::int64_t>(glyph) + 1;
  }
  if (next >= 0) out += ']';
  out += ']';
  if (!cff) {
    out += "/CIDToGIDMap ";
    AppendReference(out, cid_to_gid);
  }
  out += ">>";
  writer.EndObject();

  DescriptorFields fields;
  fields.font_name = font_name;
  fields.flags =
      kSymbolicFlag | (fixed_pitch ? kFixedPitchFlag : 0) | (font.italic ? kItalicFlag : 0);
  fields.bold = font.bold;
  fields.font_file_key = cff ? "/FontFile3" : "/FontFile2";
  fields.font_file = font_file;
  WriteFontDescriptor(writer, descriptor, *description, fields);

  std::string program_keys;
  if (cff) {
    program_keys = "/Subtype/CIDFontType0C";
  } else {
    // /Length1 is the size of the TrueType program before compression.
    program_keys = "/Length1 ";
    AppendInteger(program_keys, static_cast<std::int64_t>(subset->program.size()));
  }
  if (!WriteStream(writer, compressor, font_file, program_keys, subset->program)) return false;

  const std::string cmap = ToUnicodeCMap(glyphs);
  if (!WriteStream(writer, compressor, to_unicode, "",
                   std::span(reinterpret_cast<const std::uint8_t*>(cmap.data()), cmap.size()))) {
    return false;
  }

  if (!cff) {
    // Two bytes a CID, from CID 0 to the highest used: the subset's glyph.
    std::vector<std::uint8_t> map(glyphs.empty() ? 2 : 2 * (glyphs.back() + 1), 0);
    // High byte first: glyph 300 renumbered to 5 puts 0 in byte 600 and 5 in byte 601. CIDs not
    // used stay 0, the missing glyph.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      map[2 * glyphs[i]] = static_cast<std::uint8_t>(subset->new_glyphs[i] >> 8);
      map[2 * glyphs[i] + 1] = static_cast<std::uint8_t>(subset->new_glyphs[i]);
    }
    if (!WriteStream(writer, compressor, cid_to_gid, "", map)) return false;
  }
  return writer.FlushIfFull();
}

}  // namespace lw::device
