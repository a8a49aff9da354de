#include "common/parse_unsigned.h"

namespace lw {
namespace {

// The digit's value, or `base` (no digit) for any other character.
unsigned DigitValue(char ch, unsigned base) {
  unsigned value = base;
  if (ch >= '0' && ch <= '9') {
    value = static_cast<unsigned>(ch - '0');
  } else if (ch >= 'a' && ch <= 'f') {
    value = static_cast<unsigned>(ch - 'a' + 10);
  } else if (ch >= 'A' && ch <= 'F') {
    value = static_cast<unsigned>(ch - 'A' + 10);
  }
  return value < base ? value : base;
}

}  // namespace

std::optional<std::uint64_t> ParseUnsigned(std::string_view digits, unsigned base,
                                           std::uint64_t limit) {
  std::uint64_t value = 0;
  for (char ch : digits) {
    const unsigned digit = DigitValue(ch, base);
    if (digit == base) return std::nullopt;
    // value * base + digit > limit, asked without overflowing.
    if (digit > limit || value > (limit - digit) / base) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

}  // namespace lw
