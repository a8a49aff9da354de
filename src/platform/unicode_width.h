// How many columns of a fixed-pitch page a character takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lw {

namespace width_detail {
// The widths of the Basic Multilingual Plane, where nearly all text lies,
// looked up from the Unicode tables once: 0x10000 entries.
const std::uint8_t* PlaneWidths();
std::uint8_t LookUpWidth(char32_t code);
}  // namespace width_detail

// 2 for East Asian wide and fullwidth characters; 0 for nonspacing and
// enclosing marks and U+200B-U+200D, which stay with the character before
// them; 1 for every other character. Inline: a listing asks it for every
// character.
inline std::uint8_t CharacterWidth(char32_t code) {
  // No mark or wide character comes before U+0300.
  if (code < 0x300) return 1;
  static const std::uint8_t* const plane = width_detail::PlaneWidths();
  return code < 0x10000 ? plane[code] : width_detail::LookUpWidth(code);
}

// The columns that valid UTF-8 `text` takes.
std::int32_t TextColumns(std::string_view text);
// The bytes of the longest front of valid UTF-8 `text` that fits in
// `columns`: a character is kept whole, with the marks behind it.
std::size_t FittingBytes(std::string_view text, std::int32_t columns);

}  // namespace lw
