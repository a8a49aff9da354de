/*
 * Loads a font file into memory, wraps it in HarfBuzz objects and answers glyph, advance and ink
 * queries from them. Both static factories record which file to use, run Load, and then take the
 * metrics from the loaded bytes; a failure at any step drops the half-built object. The queries
 * branch on embedded(), so a base font is answered from its metrics and WinAnsi codes, and its
 * HarfBuzz handles stay null.
 */
#include "platform/device/pdf/pdf_face.h"

#include <fcntl.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/device/pdf/win_ansi.h"
#include "platform/device/system_error_reason.h"
#include "platform/fonts/font_file_metrics.h"

namespace lw::device {
namespace {

// The whole file at `path`; none with errno set when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  struct stat st {};
  // The size only guides the reservation: the loop reads until end of file, so a file that grows
  // or reports no size still comes in whole.
  if (fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buffer[64 * 1024];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may overwrite errno, which Load turns into the reason.
      int error = errno;
      close(fd);
      errno = error;
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  close(fd);
  return bytes;
}

std::string CannotRead(const std::string& path, const std::string& why) {
  return "cannot read " + path + ": " + why;
}

}  // namespace

PdfFace::PdfFace(const fonts::FixedPitchFont& base_font) : font_(base_font) {}

// bytes_ is destroyed after this body, so the memory the blob borrows still exists while the
// handles are released. Load may have stopped halfway, hence a null check for each handle.
PdfFace::~PdfFace() {
  // A base font never loads HarfBuzz, not even to release nothing.
  if (hb_font_) hb_font_destroy(hb_font_);
  if (hb_face_) hb_face_destroy(hb_face_);
  if (hb_blob_) hb_blob_destroy(hb_blob_);
}

bool PdfFace::Load(std::string& reason) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(font_.file_path);
  if (!bytes) {
    reason = CannotRead(font_.file_path, SystemErrorReason(errno));
    return false;
  }
  bytes_ = std::move(*bytes);
  // The blob borrows the bytes, which the face keeps as long as itself.
  hb_blob_ = hb_blob_create_or_fail(reinterpret_cast<const char*>(bytes_.data()),
                                    static_cast<unsigned>(bytes_.size()), HB_MEMORY_MODE_READONLY,
                                    nullptr, nullptr);
  if (hb_blob_) hb_face_ = hb_face_create(hb_blob_, index_);
  if (hb_face_) hb_font_ = hb_font_create(hb_face_);
  // HarfBuzz makes a face even out of bytes that are no font, so a glyph count of zero is what
  // tells. An empty file ends here too.
  if (!hb_font_ || hb_face_get_glyph_count(hb_face_) == 0) {
    reason = CannotRead(font_.file_path, "not a font");
    return false;
  }
  for (char32_t c = 0; c < latin_glyphs_.size(); ++c) {
    hb_codepoint_t glyph = 0;
    // 0 is the .notdef glyph and marks a character the font lacks.
    latin_glyphs_[c] = hb_font_get_nominal_glyph(hb_font_, c, &glyph) ? glyph : 0;
  }
  sizes_ = std::make_unique<SubsetSizeBound>(bytes_, index_);
  return true;
}

std::unique_ptr<PdfFace> PdfFace::Open(const fonts::FixedPitchFont& font, std::string& reason) {
  std::unique_ptr<PdfFace> face(new PdfFace());
  face->font_ = font;
  if (!face->Load(reason)) return nullptr;
  // The metrics the pages are laid out with are those of the bytes that
  // will be embedded.
  std::optional<fonts::FontMetrics> metrics = fonts::ReadFontFileMetrics(face->bytes_, font.format);
  if (!metrics) {
    reason = CannotRead(font.file_path, "no longer a fixed-pitch font");
    return nullptr;
  }
  face->font_.metrics = *metrics;
  return face;
}

std::unique_ptr<PdfFace> PdfFace::OpenFallback(const fonts::FallbackFont& font,
                                               std::string& reason) {
  std::unique_ptr<PdfFace> face(new PdfFace());
  face->font_.file_path = font.path;
  face->index_ = font.index;
  if (!face->Load(reason)) return nullptr;
  std::optional<fonts::FallbackFontMetrics> metrics =
      fonts::ReadFallbackFontMetrics(face->bytes_, font.index);
  // `reason` is not written here, so it is empty for the caller only if it was passed in empty.
  if (!metrics) return nullptr;
  face->font_.format = metrics->format;
  face->font_.metrics = metrics->metrics;
  return face;
}

std::uint32_t PdfFace::Glyph(char32_t c) const {
  if (!embedded()) return WinAnsiCode(c);
  if (c < latin_glyphs_.size()) return latin_glyphs_[c];
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(hb_font_, c, &glyph) ? glyph : 0;
}

std::int32_t PdfFace::InkMiddle(std::uint32_t glyph) const {
  hb_glyph_extents_t extents{};
  if (!embedded() || !hb_font_get_glyph_extents(hb_font_, glyph, &extents)) return 0;
  // The bearing is the left edge of the ink: a bearing of 100 and a width of 400 give 300.
  return extents.x_bearing + extents.width / 2;
}

std::int32_t PdfFace::Advance(std::uint32_t glyph) const {
  if (!embedded()) return font_.metrics.advance_width;
  // No scale is set on hb_font_, so HarfBuzz answers in the face's own units per em.
  return hb_font_get_glyph_h_advance(hb_font_, glyph);
}

}  // namespace lw::device
