/*
 * Resolves page settings into a size in points and borders in twips, with a custom sheet
 * overriding the paper, orientation and border fields, and picks the default paper from the user's
 * locale.
 */
#include "platform/device/pdf/pdf_page_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <utility>

namespace lw::device {
namespace {

// 72 points and 25.4 mm both make an inch, so the 210 mm width of A4 is about 595.28 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

PageSizePoints PortraitSize(PaperSize paper) {
  switch (paper) {
    case PaperSize::kA4:
      return {210 * kPointsPerMm, 297 * kPointsPerMm};
    case PaperSize::kLetter:
      return {612, 792};
    case PaperSize::kLegal:
      return {612, 1008};
    case PaperSize::kA3:
      return {297 * kPointsPerMm, 420 * kPointsPerMm};
    case PaperSize::kA5:
      return {148 * kPointsPerMm, 210 * kPointsPerMm};
  }
  // Reached only by a value outside the enumerators, which is treated as A4.
  return {210 * kPointsPerMm, 297 * kPointsPerMm};
}

// The paper of the user's LC_PAPER locale, read without touching the
// program's own locale.
PaperSize LocalePaper() {
#ifdef _NL_PAPER_WIDTH
  // The empty name selects the locale from the user's environment.
  locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return PaperSize::kA4;
  // glibc gives these two items as numbers (millimetres) in the pointer.
  auto width = static_cast<unsigned>(
      reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
  auto height = static_cast<unsigned>(
      reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
  freelocale(locale);
  // Letter is 215.9 by 279.4 mm, which rounds to these numbers. Every other size, Legal included,
  // gives A4.
  return width == 216 && height == 279 ? PaperSize::kLetter : PaperSize::kA4;
#else
  return PaperSize::kA4;
#endif
}

}  // namespace

PageSizePoints PageSize(const PdfPageSettings& settings) {
  // A width of 12240 twips gives 612 points. The orientation is not applied, since a custom sheet
  // comes already turned.
  if (settings.custom) return {settings.custom->width / 20.0, settings.custom->height / 20.0};
  PageSizePoints size = PortraitSize(settings.paper);
  if (settings.orientation == Orientation::kLandscape) std::swap(size.width, size.height);
  return size;
}

PageBorders Borders(const PdfPageSettings& settings) {
  if (settings.custom) return settings.custom->borders;
  return {settings.border, settings.border, settings.border, settings.border};
}

bool ValidPagesPerSheet(int pages) {
  return pages == 1 || pages == 2 || pages == 4;
}

PdfPageSettings DefaultPdfPageSettings() {
  PdfPageSettings settings;
  settings.paper = LocalePaper();
  return settings;
}

}  // namespace lw::device
