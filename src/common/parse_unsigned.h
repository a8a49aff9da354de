// ParseUnsigned: an unsigned number of any width, checked against a limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lw {

// The value of `digits` in `base` (10, or 16 with a to f in either case), or
// nothing when a character is no digit or the value exceeds `limit`. Empty
// text gives 0. Nothing wraps: a number too large for 64 bits exceeds every
// limit.
std::optional<std::uint64_t> ParseUnsigned(std::string_view digits, unsigned base,
                                           std::uint64_t limit);

}  // namespace lw
