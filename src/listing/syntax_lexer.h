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

// Whether lexing a file ahead of its listing on a thread of its own gains
// time: the process may run on three processors or more. On two, the
// listing, the PDF page compressor and that thread share them, and the
// listing loses more than it gains.
bool LexingAheadGains();

struct SyntaxLexer {
  Language (*language_for_file)(std::string_view file_name,
                                std::string_view first_line) = LanguageForFile;
  LexerState (*lex_line)(Language language, const LexerState& state, std::string_view line,
                         std::vector<SyntaxRun>& runs) = LexLine;
  // Whether to lex ahead of the listing on a second thread (see lex_ahead.h).
  bool (*lexes_ahead)() = LexingAheadGains;
};

}  // namespace lw
