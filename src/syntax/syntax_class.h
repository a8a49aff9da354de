// What a stretch of a source line is, for highlighting: the classes a lexer
// gives and the runs it cuts a line into.
#pragma once

#include <cstdint>

namespace lw {

enum class SyntaxClass : std::uint8_t {
  plain,
  keyword,
  type,
  comment,
  string,  // strings and character literals
  number,
  preprocessor,
  function_name,  // at its definition or a call
};

// `length` bytes of a line from byte `start` (0 = the line's first byte).
struct SyntaxRun {
  std::uint32_t start;
  std::uint32_t length;
  SyntaxClass syntax_class;
};

}  // namespace lw
