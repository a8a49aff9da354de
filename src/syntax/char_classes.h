// Byte classes the lexers test on every character, from one table.
#pragma once

#include <array>
#include <cstdint>

namespace lw::char_classes {

enum : std::uint8_t {
  kDigit = 1,
  kHexDigit = 2,
  kIdentifierStart = 4,  // letters, '_' and every byte of a UTF-8 sequence
  kSpace = 8,            // blank and tab (a line holds no line end)
};

constexpr std::array<std::uint8_t, 256> kTable = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = '0'; c <= '9'; ++c) table[c] = kDigit | kHexDigit;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = kIdentifierStart;
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = kIdentifierStart;
  for (int c = 'a'; c <= 'f'; ++c) table[c] |= kHexDigit;
  for (int c = 'A'; c <= 'F'; ++c) table[c] |= kHexDigit;
  for (int c = 0x80; c <= 0xFF; ++c) table[c] = kIdentifierStart;
  table['_'] = kIdentifierStart;
  table[' '] = kSpace;
  table['\t'] = kSpace;
  table['\f'] = kSpace;
  table['\v'] = kSpace;
  return table;
}();

inline bool Is(char c, std::uint8_t classes) {
  return (kTable[static_cast<unsigned char>(c)] & classes) != 0;
}
inline bool IsDigit(char c) {
  return Is(c, kDigit);
}
inline bool IsHexDigit(char c) {
  return Is(c, kHexDigit);
}
inline bool IsIdentifierStart(char c) {
  return Is(c, kIdentifierStart);
}
inline bool IsIdentifierChar(char c) {
  return Is(c, kIdentifierStart | kDigit);
}
inline bool IsSpace(char c) {
  return Is(c, kSpace);
}

}  // namespace lw::char_classes
