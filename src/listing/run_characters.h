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

// The width a run stops at.
inline constexpr std::uint8_t kStopsRun = 0xFF;

// Columns (0 to 2) or kStopsRun.
struct RunCharacterTables {
  // By the front's first two bytes (PairIndex), for a first byte from 0x80
  // to 0xDF: the two-byte form's.
  const std::uint8_t* pairs;
  // By code point of the Basic Multilingual Plane: ASCII's and the
  // three-byte forms'.
  const std::uint8_t* widths;
};

// Built once, from the width table.
const RunCharacterTables& RunTables();

// The index of the pair of bytes at `bytes` into RunCharacterTables::pairs:
// the two bytes as one number, in the machine's order.
inline std::uint16_t PairIndex(const unsigned char* bytes) {
  std::uint16_t index;
  std::memcpy(&index, bytes, sizeof index);
  return index;
}

// The columns of the character at the front of bytes[0, size), `size` at
// least 2, with its length in bytes in `length`; kStopsRun where the run
// stops. The length comes from the first byte alone, so that finding where
// the next character starts waits for no table.
inline std::uint8_t FrontRunWidth(const unsigned char* bytes, std::size_t size,
                                  RunCharacterTables tables, std::size_t& length) {
  const unsigned char b0 = bytes[0];
  if (b0 < 0x80) {
    length = 1;
    return tables.widths[b0];
  }
  if (b0 < 0xE0) {
    length = 2;
    return tables.pairs[PairIndex(bytes)];
  }
  length = 3;
  // Both bytes behind the first are continuation bytes, 10xxxxxx.
  if (b0 > 0xEF || size < 3 || (PairIndex(bytes + 1) & 0xC0C0) != 0x8080) return kStopsRun;
  const char32_t code =
      static_cast<char32_t>((b0 & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F));
  // Overlong forms are no characters (the surrogates stop in the table).
  return code < 0x800 ? kStopsRun : tables.widths[code];
}

}  // namespace lw
