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

// The nonspacing and enclosing marks (General Category Mn and Me), which
// combine with the character before them.
std::span<const CodePointRange> MarkRanges();

// The characters of East Asian Width W and F (wide and fullwidth), which
// take two columns of a fixed-pitch page.
std::span<const CodePointRange> WideRanges();

// Whether `code` is one of InvisibleFormatRanges.
inline bool IsInvisibleFormat(char32_t code) {
  return InRanges(InvisibleFormatRanges(), code);
}

}  // namespace lw::unicode
