// The lexer of makefiles: comments and their continuations, directives,
// rule targets, $(function ...) calls, and recipe lines lexed as shell.
#pragma once

#include <string_view>
#include <vector>

#include "syntax/lexer_state.h"
#include "syntax/syntax_class.h"

namespace lw {

LexerState LexMakefileLine(const LexerState& state, std::string_view line,
                           std::vector<SyntaxRun>& runs);

}  // namespace lw
