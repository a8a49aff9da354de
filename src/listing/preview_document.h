// A document laid out for the print preview: one entry of the selection
// list as the current printer would print it, page by page. A text file is
// laid out in the background (the page table that printing in reverse order
// keeps), so its first pages show while the rest is still being laid out;
// each page is drawn on its own from its page record into a preview device,
// when it is asked for.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "listing/print_run.h"
#include "platform/device/preview/preview_context.h"

namespace lw {

struct PrintJob;
class BackgroundLayout;

class PreviewDocument {
 public:
  // Entry `index` of the selection with the printer, font, margins and
  // attributes the services give now; none when it cannot be laid out
  // (the reason is reported, as printing reports it). Nothing is shown on
  // the host's windows.
  // `page_laid_out` is told of each page of a text file laid out, on the
  // layout's thread.
  static std::unique_ptr<PreviewDocument> Open(
      const PrintServices& services, int index,
      std::function<void(std::int32_t page)> page_laid_out = {});
  ~PreviewDocument();
  PreviewDocument(const PreviewDocument&) = delete;
  PreviewDocument& operator=(const PreviewDocument&) = delete;

  // Pages in the order the printer puts them out: with reverse order, page
  // 1 of the preview is the file's last page. Until the whole file is laid
  // out (laid_out()), page_count() is the pages laid out so far; these
  // counts change only in Update() and the waits below.
  int page_count() const { return page_count_; }
  bool laid_out() const { return laid_out_; }
  // Takes in how far the layout has come; true when anything changed. When
  // the layout ends short of the file's end (a read failed, the file
  // shrank), that is reported here, once.
  bool Update();
  // Page `n` can be drawn now: it is laid out, and with reverse order, so
  // is the whole file (its first page is the file's last).
  bool HasPage(int n) const;
  // Waits until page `n` can be drawn or the layout has ended, at most
  // `timeout`; then as Update().
  bool WaitForPage(int n, std::chrono::milliseconds timeout);
  // Waits until the whole file is laid out.
  void FinishLayout();

  // The page number its header shows for preview page `n`.
  int PrintedNumber(int n) const;
  // Draws preview page `n` (from 1); a page that cannot be drawn yet or is
  // outside the document, or one that cannot be read back from the file,
  // is empty.
  const device::PreviewPage& Page(int n);

  // The entry's name without its folder, as the title shows it.
  const std::string& file_name() const;
  // The paper and where the printable area lies on it, in twips.
  const device::PreviewSheet& sheet() const { return sheet_; }

 private:
  PreviewDocument();
  // A job for entry `index`, prepared as the print run prepares one, its
  // file open where the listing begins; none after a reported failure.
  std::unique_ptr<PrintJob> PrepareJob(const PrintServices& services, int index);
  bool Take(int pages, bool done, bool read_failed, bool shrank);

  PrintSettings settings_;  // the run's, with reverse order for page-by-page drawing
  bool reverse_ = false;    // the printer's own page order
  QuietPrintHost host_;
  std::unique_ptr<device::PreviewContext> dc_;
  std::unique_ptr<PrintJob> job_;  // draws the pages asked for
  std::unique_ptr<BackgroundLayout> layout_;
  int page_count_ = 0;
  bool laid_out_ = false;
  int shown_ = 0;  // the preview page the device holds, 0 for none
  device::PreviewSheet sheet_;
};

}  // namespace lw
