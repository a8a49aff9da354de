// One page of the page table of a file printed in reverse order.
#pragma once

#include <cstdint>

#include "syntax/lexer_state.h"

namespace lw {

struct PageRecord {
  std::int64_t start;       // file position at which the page's text begins
  std::int64_t length;      // file bytes that the page's text covers
  std::int32_t first_line;  // next_line_number when the page opened
  std::int16_t continues;   // the page begins with the rest of a wrapped line
  // A highlighted file: where the source line the page begins in starts,
  // and the lexer's state there.
  std::int64_t line_start;
  LexerState lexer_state;
};

}  // namespace lw
