#include "platform/unicode_width.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/unicode_tables.h"
#include "platform/utf8.h"

namespace lw {

namespace width_detail {

std::uint8_t LookUpWidth(char32_t code) {
  if ((code >= 0x200B && code <= 0x200D) || unicode::InRanges(unicode::MarkRanges(), code)) {
    return 0;
  }
  return unicode::InRanges(unicode::WideRanges(), code) ? 2 : 1;
}

const std::uint8_t* PlaneWidths() {
  // Filled range by range, marks last since a mark inside a wide block
  // stays a mark: one pass over the plane instead of a search per entry.
  static const std::array<std::uint8_t, 0x10000> widths = [] {
    std::array<std::uint8_t, 0x10000> table;
    table.fill(1);
    const auto set = [&table](std::span<const unicode::CodePointRange> ranges, std::uint8_t width) {
      for (const unicode::CodePointRange& range : ranges) {
        if (range.first >= table.size()) break;
        const char32_t last = std::min<char32_t>(range.last, table.size() - 1);
        std::fill(table.begin() + range.first, table.begin() + last + 1, width);
      }
    };
    set(unicode::WideRanges(), 2);
    set(unicode::MarkRanges(), 0);
    std::fill(table.begin() + 0x200B, table.begin() + 0x200D + 1, 0);
    return table;
  }();
  return widths.data();
}

}  // namespace width_detail

namespace {

// The width of the character at the front of `text` and its length in
// bytes; a byte that begins no valid sequence counts as one column.
std::uint8_t FrontWidth(std::string_view text, std::size_t& length) {
  char32_t code = 0;
  length = DecodeUtf8(text, code);
  if (length == 0) {
    length = 1;
    return 1;
  }
  return CharacterWidth(code);
}

}  // namespace

std::int32_t TextColumns(std::string_view text) {
  std::int32_t columns = 0;
  for (std::size_t length = 0; !text.empty(); text.remove_prefix(length)) {
    columns += FrontWidth(text, length);
  }
  return columns;
}

std::size_t FittingBytes(std::string_view text, std::int32_t columns) {
  std::size_t fitting = 0;
  std::int32_t used = 0;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const std::uint8_t width = FrontWidth(text.substr(at), length);
    if (used + width > columns) break;
    used += width;
    fitting = at + length;
  }
  return fitting;
}

}  // namespace lw
