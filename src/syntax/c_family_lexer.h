// The lexer of the languages whose syntax comes from C: C, C++, Java, C#,
// JavaScript/TypeScript, Go and Rust. One scanner; each language brings its
// words and the features it has.
#pragma once

#include <string_view>
#include <vector>

#include "syntax/keyword_table.h"
#include "syntax/lexer_state.h"
#include "syntax/syntax_class.h"

namespace lw {

struct CFamilyRules {
  KeywordSet words;               // keywords and type names
  bool preprocessor = false;      // `#` directives opening a line
  bool line_splicing = false;     // a backslash at the line end continues // comments and strings
  bool cpp_literals = false;      // R"x(...)x" raw strings, L/u/U/u8 prefixes
  bool digit_separators = false;  // 1'000'000
  bool csharp_literals = false;   // @"..." verbatim and """...""" raw strings, $"..."
  bool java_text_blocks = false;  // """...""" over several lines
  bool go_raw_strings = false;    // `...` over several lines
  bool javascript = false;  // '...' strings, `...${}...` templates, regex literals, $ in names
  bool rust = false;        // nested comments, r#"..."#, b'x', lifetimes, macro!, #[attributes]
};

// Lexes one line (without its line end) from `state`, appending its runs.
LexerState LexCFamilyLine(const CFamilyRules& rules, const LexerState& state, std::string_view line,
                          std::vector<SyntaxRun>& runs);

}  // namespace lw
