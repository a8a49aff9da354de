// ParseDecimal: an unsigned decimal number in 16-bit arithmetic.
#pragma once

#include <cstdint>
#include <string_view>

namespace lw {

// -1 for an empty text or one with anything but the digits 0 to 9; else the
// number's low 16 bits, signed ('65535' gives -1, '65536' gives 0).
std::int16_t ParseDecimal(std::string_view text);

}  // namespace lw
