// A document laid out for the print preview: one entry of the selection
// list as the current printer would print it, page by page. Opening it
// lays the file out without drawing (the page table that printing in
// reverse order keeps); each page is then drawn on its own from its page
// record into a preview device, when it is asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "listing/print_run.h"
#include "platform/device/preview/preview_context.h"

namespace lw {

struct PrintJob;

class PreviewDocument {
 public:
  // Entry `index` of the selection with the printer, font, margins and
  // attributes the services give now; none when it cannot be laid out
  // (the reason is reported, as printing reports it). Nothing is shown on
  // the host's windows.
  static std::unique_ptr<PreviewDocument> Open(const PrintServices& services, int index);
  ~PreviewDocument();
  PreviewDocument(const PreviewDocument&) = delete;
  PreviewDocument& operator=(const PreviewDocument&) = delete;

  // Pages in the order the printer puts them out: with reverse order, page
  // 1 of the preview is the file's last page.
  int page_count() const { return page_count_; }
  // The page number its header shows for preview page `n`.
  int PrintedNumber(int n) const;
  // Draws preview page `n` (from 1); a page outside the document, or one
  // that cannot be read back from the file, is empty.
  const device::PreviewPage& Page(int n);

  // The entry's name without its folder, as the title shows it.
  const std::string& file_name() const;
  // The printable area in twips.
  std::int32_t page_width() const { return page_width_; }
  std::int32_t page_height() const { return page_height_; }

 private:
  PreviewDocument();

  PrintSettings settings_;  // the run's, with reverse order for page-by-page drawing
  bool reverse_ = false;    // the printer's own page order
  QuietPrintHost host_;
  std::unique_ptr<device::PreviewContext> dc_;
  std::unique_ptr<PrintJob> job_;
  int page_count_ = 0;
  int shown_ = 0;  // the preview page the device holds, 0 for none
  std::int32_t page_width_ = 0;
  std::int32_t page_height_ = 0;
};

}  // namespace lw
