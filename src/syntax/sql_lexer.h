// The lexer of SQL: -- and /* */ comments, '...' strings with '' over
// several lines, $tag$...$tag$ bodies, quoted names, words of any case.
#pragma once

#include <string_view>
#include <vector>

#include "syntax/lexer_state.h"
#include "syntax/syntax_class.h"

namespace lw {

LexerState LexSqlLine(const LexerState& state, std::string_view line, std::vector<SyntaxRun>& runs);

}  // namespace lw
