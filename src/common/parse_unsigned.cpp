#include "common/parse_unsigned.h"

#include "platform/ascii_case.h"

namespace lw {
namespace {

// The digit's value, or `base` (no digit) for any other character.
unsigned DigitValue(char ch, unsigned base) {
  const char lower = AsciiLower(ch);
  unsigned value = base;
  if (lower >= '0' && lower <= '9') {
    value = static_cast<unsigned>(lower - '0');
  } else if (lower >= 'a' && lower <= 'f') {
    value = static_cast<unsigned>(lower - 'a' + 10);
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
