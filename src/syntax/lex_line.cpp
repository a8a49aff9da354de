#include "syntax/lex_line.h"

namespace lw {

LexerState LexLine(Language, const LexerState& state, std::string_view, std::vector<SyntaxRun>&) {
  return state;
}

}  // namespace lw
