/*
 * Records each text call as a run on the open page, and NewFrame moves that page to the list of
 * ended ones. A run copies the font and metrics that the last successful SelectFont left, so the
 * font has to be chosen before the text is drawn. StartDoc and AbortDoc empty the list, while
 * EndDoc leaves it for the window to read.
 */
#include "platform/device/preview/preview_context.h"

#include <utility>

namespace lw::device {

PreviewContext::PreviewContext(std::unique_ptr<DeviceContext> printer)
    : printer_(std::move(printer)) {}

int PreviewContext::GetDeviceCaps(int index) const {
  return printer_->GetDeviceCaps(index);
}

PreviewSheet PreviewContext::sheet() const {
  const int across = GetDeviceCaps(LOGPIXELSX);
  const int down = GetDeviceCaps(LOGPIXELSY);
  auto twips = [](int pixels, int per_inch) {
    // The product is taken in 64 bits, as pixels times 1440 can pass 32: 4800 pixels at 600 per
    // inch give 11520 twips. Without a resolution the pixels stand as they are.
    return per_inch > 0 ? static_cast<std::int32_t>(std::int64_t{pixels} * 1440 / per_inch)
                        : pixels;
  };
  PreviewSheet sheet;
  sheet.printable_width = twips(GetDeviceCaps(HORZRES), across);
  sheet.printable_height = twips(GetDeviceCaps(VERTRES), down);
  sheet.printable_x = twips(GetDeviceCaps(PHYSICALOFFSETX), across);
  sheet.printable_y = twips(GetDeviceCaps(PHYSICALOFFSETY), down);
  sheet.width = twips(GetDeviceCaps(PHYSICALWIDTH), across);
  sheet.height = twips(GetDeviceCaps(PHYSICALHEIGHT), down);
  // The printable area lies on the paper; else the paper is not known.
  if (sheet.width < sheet.printable_x + sheet.printable_width ||
      sheet.height < sheet.printable_y + sheet.printable_height) {
    // A printer that answers 0 for its paper ends here; the offsets go to 0 too, so that the area
    // fills the sheet exactly.
    sheet.width = sheet.printable_width;
    sheet.height = sheet.printable_height;
    sheet.printable_x = sheet.printable_y = 0;
  }
  return sheet;
}

int PreviewContext::SelectFont(const LogFont& font) {
  // The font's height is in the caller's units, so the printer needs the caller's mapping mode to
  // select it. It is then measured in twips for the runs, which leaves the printer in MM_TWIPS;
  // GetTextMetrics therefore sets the mode again. A failed selection keeps the former font and
  // metrics.
  printer_->SetMapMode(GetMapMode());
  const int selected = printer_->SelectFont(font);
  if (selected) {
    font_ = font;
    printer_->SetMapMode(MM_TWIPS);
    printer_->GetTextMetrics(metrics_);
  }
  return selected;
}

int PreviewContext::GetTextMetrics(TextMetrics& metrics) const {
  printer_->SetMapMode(GetMapMode());
  return printer_->GetTextMetrics(metrics);
}

int PreviewContext::EnumFonts(const std::string* face, const FontEnumProc& proc) {
  return printer_->EnumFonts(face, proc);
}

PreviewRun& PreviewContext::AddRun(std::int32_t x, std::int32_t y, std::string_view text,
                                   std::span<const StyleRun> styles) {
  Point at{x, y};
  // Kept in twips, y down, whatever the mapping mode of the call.
  if (GetMapMode() == MM_TEXT) {
    const int across = GetDeviceCaps(LOGPIXELSX);
    const int down = GetDeviceCaps(LOGPIXELSY);
    at.x = across > 0 ? static_cast<std::int32_t>(std::int64_t{x} * 1440 / across) : x;
    at.y = down > 0 ? static_cast<std::int32_t>(std::int64_t{y} * 1440 / down) : y;
  } else {
    // Outside MM_TEXT the units are taken as twips with y growing upwards, so -720 becomes 720
    // down.
    at.y = -y;
  }
  PreviewRun& run = page_.runs.emplace_back();
  run.styles.assign(styles.begin(), styles.end());
  run.x = at.x;
  run.y = at.y;
  run.text.assign(text);
  run.font = font_;
  run.advance = metrics_.tmAveCharWidth;
  run.ascent = metrics_.tmAscent;
  // The reference holds only until the next run is added, as the vector may then move its runs.
  return run;
}

int PreviewContext::TextOut(std::int32_t x, std::int32_t y, std::string_view text,
                            std::span<const StyleRun> styles) {
  AddRun(x, y, text, styles);
  return 1;
}

int PreviewContext::TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                                 std::span<const std::uint8_t> cells,
                                 std::span<const StyleRun> styles) {
  PreviewRun& run = AddRun(x, y, utf8, styles);
  run.cells.assign(cells.begin(), cells.end());
  // Set even when no widths were given, so such a run still differs from a plain one.
  run.has_cells = true;
  return 1;
}

int PreviewContext::SetAbortProc(AbortProc proc) {
  abort_ = std::move(proc);
  return 1;
}

int PreviewContext::StartDoc(std::string_view) {
  ClearPages();
  return 1;
}

int PreviewContext::NewFrame() {
  // The page is kept before the abort procedure is asked, so a cancelled page stays in the list
  // until ClearPages.
  pages_.push_back(std::move(page_));
  page_ = {};
  if (abort_ && !abort_(0)) return SP_APPABORT;
  return 1;
}

int PreviewContext::EndDoc() {
  return 1;
}

int PreviewContext::AbortDoc() {
  ClearPages();
  return 1;
}

void PreviewContext::ClearPages() {
  pages_.clear();
  page_ = {};
}

}  // namespace lw::device
