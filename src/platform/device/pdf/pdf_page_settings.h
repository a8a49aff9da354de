// The page of a PDF document: paper size, orientation and the unprintable
// border, given to the PDF device context when it is made.
#pragma once

#include <cstdint>

namespace lw::device {

enum class PaperSize { kA4, kLetter, kLegal, kA3, kA5 };
enum class Orientation { kPortrait, kLandscape };

struct PdfPageSettings {
  PaperSize paper = PaperSize::kA4;
  Orientation orientation = Orientation::kPortrait;
  std::int32_t border = 360;  // twips on each side; 1/4 inch
};

// The page in PDF points (1/72 inch), oriented.
struct PageSizePoints {
  double width = 0;
  double height = 0;
};
PageSizePoints PageSize(const PdfPageSettings& settings);

// The defaults: Letter where the user's locale uses Letter paper (LC_PAPER),
// else A4.
PdfPageSettings DefaultPdfPageSettings();

}  // namespace lw::device
