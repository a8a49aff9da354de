/*
 * Accumulates the digits from left to right, wrapping modulo 65536 at each step instead of
 * reporting overflow.
 */
#include "common/parse_decimal.h"

namespace lw {

std::int16_t ParseDecimal(std::string_view text) {
  if (text.empty()) return -1;
  std::uint16_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    value = static_cast<std::uint16_t>(value * 10 + static_cast<std::uint16_t>(ch - '0'));
  }
  return static_cast<std::int16_t>(value);
}

}  // namespace lw
