// The printable area of a printer's page, in twips (1/1440 inch). The
// drivers report it; the print settings keep the current printer's. 32-bit:
// a large page in twips overflows 16 bits.
#pragma once

#include <cstdint>

namespace lw {

struct PrintableArea {
  std::int32_t printable_width = 0;
  std::int32_t printable_height = 0;
};

}  // namespace lw
