// What a lexer carries from the end of one line to the start of the next
// (inside a block comment, a string over several lines, a here-document).
// A small plain value: page records and line ranges keep copies of it.
#pragma once

#include <array>
#include <cstdint>

namespace lw {

struct LexerState {
  std::uint8_t mode = 0;   // the lexer's own: 0 is the start of a file
  std::uint8_t depth = 0;  // nesting, where the language nests
  std::uint8_t delimiter_length = 0;
  std::array<char, 29> delimiter{};  // a raw string's or here-document's end

  bool operator==(const LexerState&) const = default;
};

}  // namespace lw
