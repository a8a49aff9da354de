// One PDF document being built with libharu: pages, fixed-pitch text and
// the finished bytes. libharu reports its errors through a callback; they
// are recorded here and make every later step fail, so nothing is thrown
// or jumped through its frames.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/fonts/fixed_pitch_fonts.h"

typedef struct _HPDF_Doc_Rec* HPDF_Doc;
typedef struct _HPDF_Dict_Rec* HPDF_Dict;
typedef HPDF_Dict HPDF_Page;
typedef HPDF_Dict HPDF_Font;

namespace lw::device {

// Where and how a run of text is drawn, in PDF points.
struct TextPlacement {
  double x = 0;
  double baseline = 0;
  double size = 0;        // the font size (one em)
  double cell_width = 0;  // every character advances exactly this far
};

class PdfDocument {
 public:
  explicit PdfDocument(std::string_view title);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // False once libharu has reported an error.
  bool ok() const { return error_ == 0; }

  bool BeginPage(PageSizePoints size);
  bool has_page() const { return page_ != nullptr; }
  // Draws Latin-1 `text` on the open page.
  bool DrawText(const fonts::FixedPitchFont& font, const TextPlacement& placement,
                std::string_view text);
  bool EndPage();
  int page_count() const { return page_count_; }

  // An upper bound of the finished size, for reserving room on disk.
  std::uint64_t estimated_size() const { return estimated_size_; }
  // The finished document.
  bool Save(std::vector<std::uint8_t>& pdf);

 private:
  static void OnError(unsigned long error_no, unsigned long detail_no, void* user_data);
  HPDF_Font LoadFont(const fonts::FixedPitchFont& font);

  HPDF_Doc doc_ = nullptr;
  HPDF_Page page_ = nullptr;
  unsigned long error_ = 0;
  int page_count_ = 0;
  std::uint64_t estimated_size_ = 0;
  std::map<std::string, HPDF_Font> fonts_;  // by file or base font name
  // The text state of the open page, so that it is set only when it changes.
  HPDF_Font page_font_ = nullptr;
  double page_size_ = 0;
  double page_glyph_width_ = 0;  // advance of the page font's glyphs at its size
  double page_char_space_ = 0;
  // The last line drawn on the page and the text leading in force, so that
  // a line right below it is drawn with the next-line operator.
  bool page_has_line_ = false;
  double last_x_ = 0;
  double last_baseline_ = 0;
  double page_leading_ = 0;
  std::string text_;  // work buffer: libharu takes zero-terminated text
};

}  // namespace lw::device
