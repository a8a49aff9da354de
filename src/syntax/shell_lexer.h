// The lexer of POSIX shell and bash: comments where a word starts, quoting,
// here-documents, keywords in command position, function definitions.
#pragma once

#include <string_view>
#include <vector>

#include "syntax/lexer_state.h"
#include "syntax/syntax_class.h"

namespace lw {

// The modes this lexer leaves in LexerState::mode all lie below 0x80, so a
// lexer embedding it (make's recipes) may mark its own with that bit.
LexerState LexShellLine(const LexerState& state, std::string_view line,
                        std::vector<SyntaxRun>& runs);

}  // namespace lw
