/*
 * Prepares a line for lexing and hands it to the lexer of its language. The C family is tried
 * first: when CFamilyRulesFor gives rules for the language, one shared lexer takes the line with
 * them, and otherwise the switch picks the lexer.
 */
#include "syntax/lex_line.h"

#include <cstddef>
#include <cstdint>
#include <limits>

#include "syntax/c_family_languages.h"
#include "syntax/makefile_lexer.h"
#include "syntax/pascal_lexer.h"
#include "syntax/python_lexer.h"
#include "syntax/shell_lexer.h"
#include "syntax/sql_lexer.h"

namespace lw {

LexerState LexLine(Language language, const LexerState& state, std::string_view line,
                   std::vector<SyntaxRun>& runs) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Runs count bytes in 32 bits: a longer line is lexed as far as they reach.
  constexpr std::size_t kMaxLine = std::numeric_limits<std::uint32_t>::max();
  if (line.size() > kMaxLine) line = std::string_view(line.data(), kMaxLine);
  if (const CFamilyRules* rules = CFamilyRulesFor(language)) {
    return LexCFamilyLine(*rules, state, line, runs);
  }
  switch (language) {
    case Language::python:
      return LexPythonLine(state, line, runs);
    case Language::shell:
      return LexShellLine(state, line, runs);
    case Language::makefile:
      return LexMakefileLine(state, line, runs);
    case Language::pascal:
      return LexPascalLine(state, line, runs);
    case Language::sql:
      return LexSqlLine(state, line, runs);
    // No lexer for this language: no runs are added and the state passes through unchanged.
    default:
      return state;
  }
}

}  // namespace lw
