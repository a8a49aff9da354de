// ListingAttributes: how one file or file type is listed. A plain record,
// always copied whole.
#pragma once

#include <cstdint>

namespace lw {

inline constexpr std::uint16_t ATTR_IN_USE = 1;
inline constexpr std::uint16_t ATTR_HEX_DUMP = 2;
inline constexpr std::uint16_t ATTR_ADDRESS_RANGE = 4;  // counts in hex dump mode only
inline constexpr std::uint16_t ATTR_LINE_RANGE = 8;     // counts in text listing mode only

struct ListingAttributes {
  std::uint16_t flags;
  std::int64_t start_address;  // hex dump: offset of the first byte
  std::int64_t end_address;    // hex dump: last byte, inclusive; -1 = end of file
  std::int32_t start_line;     // text listing: first line, from 1
  std::int32_t end_line;       // text listing: last line, inclusive; -1 = end of file
  std::int16_t line_numbers;   // 0 or 1
  std::int16_t line_wrap;      // 0 or 1
  std::int16_t page_headers;   // 0 or 1
  std::int16_t tab_size;       // 2 to 16
  std::int16_t highlight;      // 0 or 1: highlight syntax where a lexer knows the file
};

// Clears the record, then gives it the defaults: in use, a text listing of
// the whole file with line numbers and page headers, no wrap, tab size 8,
// highlighted.
void SetDefaultAttributes(ListingAttributes& attributes);

// The range bits as they count: each only in its own mode.
inline bool IsHexDump(const ListingAttributes& a) {
  return (a.flags & ATTR_HEX_DUMP) != 0;
}
inline bool HasAddressRange(const ListingAttributes& a) {
  return IsHexDump(a) && (a.flags & ATTR_ADDRESS_RANGE) != 0;
}
inline bool HasLineRange(const ListingAttributes& a) {
  return !IsHexDump(a) && (a.flags & ATTR_LINE_RANGE) != 0;
}

}  // namespace lw
