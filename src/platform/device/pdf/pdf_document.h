// One PDF document written front to back into its destination: each page
// is compressed and written when it ends (or, where a second processor
// compresses beside the building, a few pages later, in the same order),
// with the compressor and buffers of the run's workspace, and only what the
// end of the file needs is kept (object offsets, the page list, the fonts
// used). The fonts, the page tree, the catalog and the cross-reference
// table are written when it finishes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/pdf/document_workspace.h"
#include "platform/device/pdf/page_compressor.h"
#include "platform/device/pdf/page_tree.h"
#include "platform/device/pdf/pdf_destination.h"
#include "platform/device/pdf/pdf_font.h"
#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/device/pdf/pdf_writer.h"
#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::device {

// Where and how a run of text is drawn, in twips from the top left corner
// of the page.
struct TextPlacement {
  std::int32_t x = 0;
  std::int32_t baseline = 0;    // down from the top edge
  std::int32_t size = 0;        // the font size (one em)
  std::int32_t cell_width = 0;  // every character advances exactly this far
};

class PdfDocument {
 public:
  // Starts the file in `destination`; both it and `workspace` outlive the
  // document.
  PdfDocument(std::string_view title, PdfDestination& destination, DocumentWorkspace& workspace);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // False once a step has failed (the destination refused bytes, a font
  // could not be embedded); every later step then fails.
  bool ok() const { return ok_ && writer_.ok(); }

  bool BeginPage(PageSizePoints size);
  bool has_page() const { return in_page_; }
  // Draws Latin-1 `text` on the open page.
  bool DrawText(const fonts::FixedPitchFont& font, const TextPlacement& placement,
                std::string_view text);
  // Compresses the page and writes it.
  bool EndPage();
  int page_count() const { return static_cast<int>(tree_.page_count()); }

  // The bytes written so far and an upper bound of what the end adds, for
  // reserving room on disk.
  std::uint64_t reserve_size() const;

  // Writes the end of the file: fonts, page tree, catalog, information and
  // the cross-reference table.
  bool Finish();

 private:
  PdfFont& FontFor(const fonts::FixedPitchFont& font);
  void WritePage();
  // Writes a page's stream and its page object.
  void WritePageObjects(int contents, int page, int parent, PageSizePoints size,
                        std::span<const std::uint8_t> compressed);
  // Writes the pages of a batch compressed beside the building; clears it.
  void WriteBatch(PageBatch& batch);
  // Writes every page still pending.
  void WritePendingPages();

  DocumentWorkspace& workspace_;
  PdfWriter writer_;
  PageCompressor& compressor_;
  PageTree tree_;
  std::string title_;
  int resources_ = 0;
  std::vector<std::unique_ptr<PdfFont>> fonts_;
  std::uint64_t fonts_bound_ = 0;
  bool ok_ = true;
  bool batching_ = false;
  // An upper bound of what the pages ended and not written yet will take.
  std::uint64_t pending_bound_ = 0;

  // The open page: its size, its content, and the text state set in it so
  // far, so that an operator is written only when its value changes.
  PageSizePoints page_size_;
  bool in_page_ = false;
  std::string content_;
  PdfFont* page_font_ = nullptr;
  std::int32_t page_font_size_ = 0;
  double char_space_ = 0;
  std::int32_t cell_width_ = 0;
  std::int32_t leading_ = 0;
  bool page_has_line_ = false;
  std::int32_t line_x_ = 0;  // where the current text line starts
  std::int32_t line_y_ = 0;
};

}  // namespace lw::device
