/*
 * Works out how much a page holds: margins shrink the printable area, the font's average character
 * width and line height divide the rest into columns and line slots, and the hex page sizes follow
 * from the slots.
 */
#include "listing/page_layout.h"
#include "listing/print_job.h"
#include "printer/font_fits_page.h"

namespace lw {
namespace {
// The header's slots and at least one below them.
constexpr std::int32_t kMinimumLines = kHeaderSlots + 1;
}  // namespace

int ComputePageGeometry(PrintJob& job) {
  const PrintSettings& settings = *job.settings;
  std::int32_t width = settings.area.printable_width;
  std::int32_t height = settings.area.printable_height;
  job.left_offset = 0;
  job.top_offset = 0;
  // Left and top margins also move where drawing starts; right and bottom ones only shrink the
  // area.
  if (settings.margins.margin_left) {
    job.left_offset = kMarginTwips;
    width -= kMarginTwips;
  }
  if (settings.margins.margin_right) width -= kMarginTwips;
  if (settings.margins.margin_top) {
    job.top_offset = kMarginTwips;
    height -= kMarginTwips;
  }
  if (settings.margins.margin_bottom) height -= kMarginTwips;

  device::TextMetrics metrics;
  job.dc->GetTextMetrics(metrics);
  job.line_height = metrics.tmHeight + metrics.tmExternalLeading;
  // Must precede the divisions below, which a zero metric would break.
  if (metrics.tmAveCharWidth <= 0 || job.line_height <= 0) return 0;
  job.columns = width / metrics.tmAveCharWidth;
  job.lines_per_page = height / job.line_height;
  if (job.columns < kMinimumColumns || job.lines_per_page < kMinimumLines) return 0;
  // With 60 slots a page takes 960 bytes, or 57 * 16 = 912 under a header.
  job.hex_page_bytes = job.lines_per_page * kHexBytesPerLine;
  job.hex_page_bytes_headed = job.hex_page_bytes - kHeaderSlots * kHexBytesPerLine;
  return 1;
}

}  // namespace lw
