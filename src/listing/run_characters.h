// The characters a run of a UTF-8 line goes on with, found by table: plain
// ASCII and the two- and three-byte forms that are drawn as themselves. The
// formatter takes them many at a time; every other character and byte
// (controls, four-byte forms, bytes outside a valid sequence, characters
// shown as bytes) stops the run and is formatted on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lw {

struct RunCharacterTables {
  // By the front's first two bytes (PairIndex): an ASCII character or a
  // two-byte form as a RunCharacter; 0 for any other front.
  const std::uint8_t* pairs;
  // By code point of the Basic Multilingual Plane: the columns of a
  // three-byte form, or kStopsRun.
  const std::uint8_t* widths;
};

inline constexpr std::uint8_t kStopsRun = 0xFF;

// A character at the front of a run, packed as its columns (0 to 2) and its
// length in bytes; 0 where the run stops.
inline std::uint8_t PackRunCharacter(std::uint8_t width, std::uint8_t length) {
  return static_cast<std::uint8_t>(width << 4 | length);
}
inline std::uint8_t RunCharacterWidth(std::uint8_t character) {
  return static_cast<std::uint8_t>(character >> 4);
}
inline std::size_t RunCharacterLength(std::uint8_t character) {
  return character & 0x0F;
}

// Built once, from the width table.
const RunCharacterTables& RunTables();

// The index of the pair of bytes at `bytes` into RunCharacterTables::pairs:
// the two bytes as one number, in the machine's order.
inline std::uint16_t PairIndex(const unsigned char* bytes) {
  std::uint16_t index;
  std::memcpy(&index, bytes, sizeof index);
  return index;
}

// The character at the front of bytes[0, size), `size` at least 2.
inline std::uint8_t FrontRunCharacter(const unsigned char* bytes, std::size_t size,
                                      RunCharacterTables tables) {
  const std::uint8_t pair = tables.pairs[PairIndex(bytes)];
  if (pair != 0) return pair;
  const unsigned char b0 = bytes[0];
  // Both bytes behind the first are continuation bytes, 10xxxxxx.
  if (b0 < 0xE0 || b0 > 0xEF || size < 3 || (PairIndex(bytes + 1) & 0xC0C0) != 0x8080) return 0;
  const char32_t code =
      static_cast<char32_t>((b0 & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F));
  // Overlong forms are no characters (the surrogates stop in the table).
  if (code < 0x800) return 0;
  const std::uint8_t width = tables.widths[code];
  return width == kStopsRun ? 0 : PackRunCharacter(width, 3);
}

}  // namespace lw
