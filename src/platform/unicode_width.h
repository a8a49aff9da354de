// How many columns of a fixed-pitch page a character takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lw {

// 2 for East Asian wide and fullwidth characters; 0 for nonspacing and
// enclosing marks and U+200B-U+200D, which stay with the character before
// them; 1 for every other character.
std::uint8_t CharacterWidth(char32_t code);

// The columns that valid UTF-8 `text` takes.
std::int32_t TextColumns(std::string_view text);
// The bytes of the longest front of valid UTF-8 `text` that fits in
// `columns`: a character is kept whole, with the marks behind it.
std::size_t FittingBytes(std::string_view text, std::int32_t columns);

}  // namespace lw
