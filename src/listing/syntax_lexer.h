// What a listing highlights with: how it finds a file's language and lexes
// its lines. The print run takes the syntax layer's; tests give their own.
#pragma once

#include <string_view>
#include <vector>

#include "syntax/language.h"
#include "syntax/lex_line.h"
#include "syntax/lexer_state.h"
#include "syntax/syntax_class.h"

namespace lw {

struct SyntaxLexer {
  Language (*language_for_file)(std::string_view file_name,
                                std::string_view first_line) = LanguageForFile;
  LexerState (*lex_line)(Language language, const LexerState& state, std::string_view line,
                         std::vector<SyntaxRun>& runs) = LexLine;
};

}  // namespace lw
