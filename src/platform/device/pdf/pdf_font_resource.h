// A font as a resource of one PDF document's pages: a face, the number of
// its font dictionary and its name in the pages' resources ("F1"). What it
// adds to the file is written when the document ends, from the glyphs its
// pages used.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/pdf/page_compressor.h"
#include "platform/device/pdf/pdf_face.h"
#include "platform/device/pdf/pdf_writer.h"

namespace lw::device {

class PdfFontResource {
 public:
  PdfFontResource(const PdfFace& face, int object, std::string resource_name)
      : face_(face), object_(object), resource_name_(std::move(resource_name)) {}
  virtual ~PdfFontResource() = default;

  const PdfFace& face() const { return face_; }
  int object() const { return object_; }
  const std::string& resource_name() const { return resource_name_; }

  // An upper bound of the bytes Write will add to the file for the glyphs
  // used so far.
  virtual std::uint64_t size_bound() const = 0;
  // Whether the font refers to the document's one WinAnsi ToUnicode map.
  virtual bool uses_win_ansi_map() const = 0;
  // Writes the font's objects; `to_unicode` is the WinAnsi map's object.
  // False when the font cannot be cut down or written.
  virtual bool Write(PdfWriter& writer, PageCompressor& compressor, int to_unicode) const = 0;

 protected:
  // What an embedded program can take once compressed, with glyphs whose
  // bounds add up to `glyph_bytes` beside .notdef, which every subset holds.
  std::uint64_t ProgramBound(std::uint64_t glyph_bytes) const {
    const std::uint64_t raw = face_.fixed_bound() + face_.GlyphBound(0) + glyph_bytes;
    // Deflate adds at most a few bytes per 16 KB block to what it cannot shrink.
    return raw + raw / 1024 + 64;
  }

 private:
  const PdfFace& face_;
  int object_;
  std::string resource_name_;
};

}  // namespace lw::device
