// The lexer of Pascal: { } and (* *) comments over several lines, {$...}
// directives, '...' strings with '' and #13 characters, words of any case.
#pragma once

#include <string_view>
#include <vector>

#include "syntax/lexer_state.h"
#include "syntax/syntax_class.h"

namespace lw {

LexerState LexPascalLine(const LexerState& state, std::string_view line,
                         std::vector<SyntaxRun>& runs);

}  // namespace lw
