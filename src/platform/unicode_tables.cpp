/*
 * Finds a code point in sorted ranges by binary search.
 */
#include "platform/unicode_tables.h"

#include <algorithm>

namespace lw::unicode {

bool InRanges(std::span<const CodePointRange> ranges, char32_t code) {
  // Gives the first range starting after `code`, so only the range before it can hold `code`: with
  // 5-9 and 20-30, code 12 stops at 20-30 and then fails 12 <= 9.
  auto after = std::upper_bound(ranges.begin(), ranges.end(), code,
                                [](char32_t c, const CodePointRange& r) { return c < r.first; });
  return after != ranges.begin() && code <= std::prev(after)->last;
}

}  // namespace lw::unicode
