// Cuts one source line into highlighted runs.
#pragma once

#include <string_view>
#include <vector>

#include "syntax/language.h"
#include "syntax/lexer_state.h"
#include "syntax/syntax_class.h"

namespace lw {

// Lexes `line` (its bytes without the line end; a trailing carriage return
// counts as blank) starting in `state`, the state the line before ended in
// (LexerState{} for the first line). Appends the line's runs to `runs`, in
// order and not overlapping; bytes outside every run are plain. Gives the
// state at the end of the line.
LexerState LexLine(Language language, const LexerState& state, std::string_view line,
                   std::vector<SyntaxRun>& runs);

}  // namespace lw
