/*
 * Judges a font by how many average characters fit on one line between the margins.
 */
#include "printer/font_fits_page.h"

#include "printer/printable_area.h"
#include "printer/printing_font.h"

namespace lw {

bool FontFitsPage(const SettingsFiles& paths, const PrintSettings& settings, const PrintFont& font,
                  device::DeviceContext& context) {
  const PrintableArea area = PrintableAreaOf(paths, settings.current_printer, context);
  std::int32_t width = area.printable_width;
  // The margins are on or off; each one that is on takes the same fixed width.
  if (settings.margins.margin_left) width -= kMarginTwips;
  if (settings.margins.margin_right) width -= kMarginTwips;
  if (!context.SelectFont(PrintingFont(font))) return true;
  device::TextMetrics metrics;
  if (!context.GetTextMetrics(metrics) || metrics.tmAveCharWidth <= 0) return true;
  // Whole columns count: 11520 twips at 420 a character give 27, which is refused, while 400 give
  // 28.
  return width / metrics.tmAveCharWidth >= kMinimumColumns;
}

}  // namespace lw
