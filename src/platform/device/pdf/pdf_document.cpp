#include "platform/device/pdf/pdf_document.h"

#include <hpdf.h>
#include <sys/stat.h>

namespace lw::device {
namespace {

// Upper bounds of what the parts of a document add to its size.
constexpr std::uint64_t kDocumentOverhead = 4096;
constexpr std::uint64_t kPageOverhead = 1024;
constexpr std::uint64_t kTextOverhead = 64;
constexpr std::uint64_t kBytesPerCharacter = 4;  // an escaped byte: \ooo

std::uint64_t FileSize(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// True when `text` has bytes above 127 and they form valid UTF-8.
bool IsNonAsciiUtf8(std::string_view text) {
  bool non_ascii = false;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = c < 0x80           ? 1
                         : (c >> 5) == 0x6  ? 2
                         : (c >> 4) == 0xE  ? 3
                         : (c >> 3) == 0x1E ? 4
                                            : 0;
    if (length == 0 || (length > 1 && c < 0xC2) || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    non_ascii = non_ascii || length > 1;
    i += length;
  }
  return non_ascii;
}

}  // namespace

void PdfDocument::OnError(unsigned long error_no, unsigned long, void* user_data) {
  auto* self = static_cast<PdfDocument*>(user_data);
  if (self->error_ == 0) self->error_ = error_no;
}

PdfDocument::PdfDocument(std::string_view title) : estimated_size_(kDocumentOverhead) {
  doc_ = HPDF_New(&PdfDocument::OnError, this);
  if (!doc_) {
    error_ = HPDF_FAILD_TO_ALLOC_MEM;
    return;
  }
  HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
  std::string title_text(title);
  // File names are UTF-8 as a rule; other bytes go in as they are, which
  // PDF readers take as Latin-1.
  if (IsNonAsciiUtf8(title_text)) {
    HPDF_UseUTFEncodings(doc_);
    HPDF_SetCurrentEncoder(doc_, "UTF-8");
  }
  HPDF_SetInfoAttr(doc_, HPDF_INFO_TITLE, title_text.c_str());
  HPDF_SetInfoAttr(doc_, HPDF_INFO_CREATOR, "Listwright");
  estimated_size_ += 2 * title_text.size();
}

PdfDocument::~PdfDocument() {
  if (doc_) HPDF_Free(doc_);
}

bool PdfDocument::BeginPage(PageSizePoints size) {
  if (!ok() || page_) return false;
  HPDF_Page page = HPDF_AddPage(doc_);
  if (!page || HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(size.width)) != HPDF_OK ||
      HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(size.height)) != HPDF_OK ||
      HPDF_Page_BeginText(page) != HPDF_OK) {
    return false;
  }
  page_ = page;
  page_font_ = nullptr;
  page_size_ = 0;
  page_char_space_ = 0;
  page_has_line_ = false;
  page_leading_ = 0;
  ++page_count_;
  estimated_size_ += kPageOverhead;
  return true;
}

HPDF_Font PdfDocument::LoadFont(const fonts::FixedPitchFont& font) {
  const std::string& key = font.file_path.empty() ? font.base_font : font.file_path;
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const char* name = font.base_font.c_str();
  if (!font.file_path.empty()) {
    name = HPDF_LoadTTFontFromFile(doc_, font.file_path.c_str(), HPDF_TRUE);
    if (!name) return nullptr;
    estimated_size_ += FileSize(font.file_path);
  }
  HPDF_Font loaded = HPDF_GetFont(doc_, name, "WinAnsiEncoding");
  if (loaded) fonts_.emplace(key, loaded);
  return loaded;
}

bool PdfDocument::DrawText(const fonts::FixedPitchFont& font, const TextPlacement& placement,
                           std::string_view text) {
  if (!ok() || !page_) return false;
  HPDF_Font pdf_font = LoadFont(font);
  if (!pdf_font) return false;
  if (pdf_font != page_font_ || placement.size != page_size_) {
    if (HPDF_Page_SetFontAndSize(page_, pdf_font, static_cast<HPDF_REAL>(placement.size)) !=
        HPDF_OK) {
      return false;
    }
    page_font_ = pdf_font;
    page_size_ = placement.size;
    page_glyph_width_ = HPDF_Font_GetUnicodeWidth(pdf_font, 'M') * placement.size / 1000.0;
  }
  // Character spacing makes each glyph advance exactly one cell, whatever
  // the rounding of the font's own widths.
  double glyph_width = page_glyph_width_;
  double char_space = placement.cell_width - glyph_width;
  if (char_space != page_char_space_) {
    if (HPDF_Page_SetCharSpace(page_, static_cast<HPDF_REAL>(char_space)) != HPDF_OK) {
      return false;
    }
    page_char_space_ = char_space;
  }
  text_.assign(text);
  for (char& c : text_) {
    if (c == '\0') c = ' ';
  }
  estimated_size_ += kTextOverhead + kBytesPerCharacter * text_.size();
  // Lines one below the other, as a listing draws them, go out with the
  // next-line operator: no position to write per line.
  const double step = last_baseline_ - placement.baseline;
  const bool below = page_has_line_ && placement.x == last_x_ && step > 0;
  if (below && step != page_leading_) {
    if (HPDF_Page_SetTextLeading(page_, static_cast<HPDF_REAL>(step)) != HPDF_OK) return false;
    page_leading_ = step;
  }
  HPDF_STATUS status =
      below ? HPDF_Page_ShowTextNextLine(page_, text_.c_str())
            : HPDF_Page_TextOut(page_, static_cast<HPDF_REAL>(placement.x),
                                static_cast<HPDF_REAL>(placement.baseline), text_.c_str());
  page_has_line_ = true;
  last_x_ = placement.x;
  last_baseline_ = placement.baseline;
  return status == HPDF_OK && ok();
}

bool PdfDocument::EndPage() {
  if (!page_) return false;
  HPDF_STATUS status = HPDF_Page_EndText(page_);
  page_ = nullptr;
  return status == HPDF_OK && ok();
}

bool PdfDocument::Save(std::vector<std::uint8_t>& pdf) {
  if (!ok() || page_) return false;
  if (HPDF_SaveToStream(doc_) != HPDF_OK) return false;
  HPDF_UINT32 size = HPDF_GetStreamSize(doc_);
  pdf.resize(size);
  HPDF_UINT32 done = 0;
  while (done < size) {
    HPDF_UINT32 chunk = size - done;
    HPDF_STATUS status = HPDF_ReadFromStream(doc_, pdf.data() + done, &chunk);
    done += chunk;
    if (status == HPDF_STREAM_EOF) break;
    if (status != HPDF_OK || chunk == 0) return false;
  }
  pdf.resize(done);
  return done == size && ok();
}

}  // namespace lw::device
