// The lexer of Python: comments, strings in all their prefixes and quotes,
// triple-quoted strings over several lines, f-strings whose {expressions}
// are lexed as code.
#pragma once

#include <string_view>
#include <vector>

#include "syntax/lexer_state.h"
#include "syntax/syntax_class.h"

namespace lw {

LexerState LexPythonLine(const LexerState& state, std::string_view line,
                         std::vector<SyntaxRun>& runs);

}  // namespace lw
