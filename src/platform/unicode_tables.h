// Tables of Unicode code points, generated at build time from the Unicode
// Character Database (cmake/UnicodeTables.cmake), and the look-up in them.
#pragma once

#include <span>

namespace lw::unicode {

// The code points `first` to `last`, both included.
struct CodePointRange {
  char32_t first;
  char32_t last;
};

// Whether `code` lies in one of `ranges` (sorted, not overlapping).
bool InRanges(std::span<const CodePointRange> ranges, char32_t code);

// The characters of General Category Cf (format: bidirectional controls,
// zero-width characters, soft hyphen, ...), Zl and Zp (the line and
// paragraph separators): characters that show nothing of themselves or
// change how the text around them shows.
std::span<const CodePointRange> InvisibleFormatRanges();

// Whether `code` is one of InvisibleFormatRanges.
inline bool IsInvisibleFormat(char32_t code) {
  return InRanges(InvisibleFormatRanges(), code);
}

}  // namespace lw::unicode
