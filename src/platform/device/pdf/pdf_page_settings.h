// The page of a PDF document: paper size, orientation and the unprintable
// border, given to the PDF device context when it is made. A printer that
// names its own sheet (a CUPS queue's media) gives that sheet instead.
#pragma once

#include <cstdint>
#include <optional>

namespace lw::device {

enum class PaperSize { kA4, kLetter, kLegal, kA3, kA5 };
enum class Orientation { kPortrait, kLandscape };

// The unprintable margins of a page, in twips.
struct PageBorders {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// A printer's own sheet, in twips, as it is drawn (turned already).
struct CustomPage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  PageBorders borders;
};

struct PdfPageSettings {
  PaperSize paper = PaperSize::kA4;
  Orientation orientation = Orientation::kPortrait;
  std::int32_t border = 360;  // twips on each side; 1/4 inch
  // When given, replaces paper, orientation and border.
  std::optional<CustomPage> custom;
  // Pages placed on each sheet of paper: 1, 2 or 4. The
  // engine draws on the page above; the writer imposes the pages on sheets.
  int pages_per_sheet = 1;
};

// Whether a sheet can take `pages` pages.
bool ValidPagesPerSheet(int pages);

// The page in PDF points (1/72 inch), oriented.
struct PageSizePoints {
  double width = 0;
  double height = 0;
};
PageSizePoints PageSize(const PdfPageSettings& settings);

// The unprintable margins of the page.
PageBorders Borders(const PdfPageSettings& settings);

// The defaults: Letter where the user's locale uses Letter paper (LC_PAPER),
// else A4.
PdfPageSettings DefaultPdfPageSettings();

}  // namespace lw::device
