/*
 * Lexes one line of Pascal into runs, starting from the state the line before ended in. A comment
 * or directive left open is finished first; then Token is called at each position reached until
 * the line is used up. Only comments and directives carry over to the next line, through the mode
 * that Comment sets or clears. Blanks, operators and ordinary names get no run and so stay plain.
 */
#include "syntax/pascal_lexer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "syntax/char_classes.h"
#include "syntax/keyword_table.h"
#include "syntax/run_list.h"

namespace lw {
namespace {

using namespace char_classes;

// The words must be in lower case: FindIgnoringCase folds the source's word, not the table's.
constexpr KeywordTable<256> kWords(
    "and array as asm begin case class const constructor destructor dispinterface div do "
    "downto else end except exports file finalization finally for function goto if "
    "implementation in inherited initialization inline interface is label library mod nil "
    "not object of on operator or out packed procedure program property raise record "
    "repeat resourcestring set shl shr then threadvar to try type unit until uses var "
    "while with xor true false",
    "integer real boolean char byte word longint longword cardinal shortint smallint int64 "
    "qword double single extended comp currency string ansistring widestring "
    "unicodestring shortstring pchar pointer text variant");

// The keywords whose next name is a routine being declared.
constexpr KeywordTable<16> kRoutines("procedure function constructor destructor", "");

// kCode has to stay 0, the mode of a fresh LexerState.
enum Mode : std::uint8_t {
  kCode = 0,
  kBrace,           // a { } comment open across lines
  kParenStar,       // a (* *) comment open across lines
  kBraceDirective,  // a {$...} directive open across lines
};

class PascalLexer {
 public:
  PascalLexer(const LexerState& state, std::string_view line, std::vector<SyntaxRun>& runs)
      : state_(state), line_(line), n_(line.size()), runs_(runs) {}

  LexerState Lex() {
    std::size_t i = 0;
    switch (state_.mode) {
      case kBrace:
        // The line begins inside the comment, so the run and the search for the close both start
        // at 0. An empty line leaves the mode as it was.
        i = Comment(0, 0, kBrace);
        break;
      case kParenStar:
        i = Comment(0, 0, kParenStar);
        break;
      case kBraceDirective:
        i = Comment(0, 0, kBraceDirective);
        break;
      default:
        state_ = LexerState{};
        break;
    }
    while (i < n_) i = Token(i);
    return state_;
  }

 private:
  char At(std::size_t i) const { return i < n_ ? line_[i] : '\0'; }
  void Add(std::size_t start, std::size_t end, SyntaxClass c) { AddRun(runs_, start, end, c); }

  // Lexes what starts at `i` and gives the position after it, which must be greater than `i` or
  // the loop in Lex would not end.
  std::size_t Token(std::size_t i) {
    const char c = line_[i];
    const char next = At(i + 1);
    if (IsSpace(c)) return i + 1;
    if (c == '/' && next == '/') {
      Add(i, n_, SyntaxClass::comment);
      return n_;
    }
    if (c == '{') return Comment(i, i + 1, next == '$' ? kBraceDirective : kBrace);
    // The body starts past the star, so that the star of `(*)` is not also taken as part of a
    // close.
    if (c == '(' && next == '*') return Comment(i, i + 2, kParenStar);
    if (c == '\'' || c == '#') return StringConstant(i);
    // Blanks, comments and strings return before this point and leave the flag set, so in
    // `procedure {x} Foo` Foo is still the routine's name. Any other token uses the flag up.
    const bool after_routine = after_routine_;
    after_routine_ = false;
    if (IsDigit(c) || (c == '$' && IsHexDigit(next)) || ((c == '%' || c == '&') && IsDigit(next))) {
      return Number(i);
    }
    if (IsIdentifierStart(c) || (c == '&' && IsIdentifierStart(next))) {
      const bool escaped = c == '&';  // &begin: a name, never the keyword
      std::size_t end = i + 1;
      while (end < n_ && IsIdentifierChar(line_[end])) ++end;
      const SyntaxClass found =
          escaped ? SyntaxClass::plain : kWords.set().FindIgnoringCase(line_.substr(i, end - i));
      if (found != SyntaxClass::plain) {
        Add(i, end, found);
        // This look-up is reached only for words found in kWords, so a word of kRoutines must be
        // listed there too.
        after_routine_ =
            kRoutines.set().FindIgnoringCase(line_.substr(i, end - i)) != SyntaxClass::plain;
        return end;
      }
      std::size_t after = end;
      while (after < n_ && IsSpace(line_[after])) ++after;
      // A name not being declared counts as a function when a parenthesis follows, blanks allowed
      // between. Keywords have returned already, so the `if` of `if (x)` does not get here.
      if (after_routine || At(after) == '(') Add(i, end, SyntaxClass::function_name);
      return end;
    }
    return i + 1;
  }

  // A comment (or a {$...} directive) from `start`, its body from `i`, to
  // its close or, left open, the line end.
  std::size_t Comment(std::size_t start, std::size_t i, Mode mode) {
    const SyntaxClass syntax_class =
        mode == kBraceDirective ? SyntaxClass::preprocessor : SyntaxClass::comment;
    for (; i < n_; ++i) {
      // Braces and parenthesis-stars do not close each other: a } inside (* *) is part of the
      // comment. At gives a zero byte past the end, so a star ending the line closes nothing.
      if ((mode != kParenStar && line_[i] == '}') ||
          (mode == kParenStar && line_[i] == '*' && At(i + 1) == ')')) {
        const std::size_t end = i + (mode == kParenStar ? 2 : 1);
        Add(start, end, syntax_class);
        state_ = LexerState{};
        return end;
      }
    }
    Add(start, n_, syntax_class);
    // The next line's Lex resumes from this mode.
    state_.mode = mode;
    return n_;
  }

  // 'it''s', #13#10 and their mixtures ('a'#9'b'): one string; none goes
  // past the line end.
  std::size_t StringConstant(std::size_t i) {
    const std::size_t start = i;
    while (i < n_) {
      if (line_[i] == '\'') {
        // A doubled quote needs no case of its own: in 'it''s' the first piece ends after index 3,
        // and the quote at 4 opens a second piece that joins the same run.
        const void* close = std::memchr(line_.data() + i + 1, '\'', n_ - i - 1);
        i = close == nullptr ? n_ : static_cast<const char*>(close) - line_.data() + 1;
      } else if (line_[i] == '#' && (IsDigit(At(i + 1)) || At(i + 1) == '$')) {
        // Steps over the # and the $ or first digit; #$0D then goes on with 0D, and #13 with 3.
        i += 2;
        while (i < n_ && IsHexDigit(line_[i])) ++i;
      } else {
        break;
      }
    }
    // Nothing was consumed, so step over the # without a run to keep Token moving.
    if (i == start) return i + 1;  // a lone #
    Add(start, i, SyntaxClass::string);
    return i;
  }

  // 42, 3.14e-2, $FF, %1010, &17. A '.' before another '.' is a range.
  std::size_t Number(std::size_t i) {
    const std::size_t start = i;
    // A number that does not open with a digit has a prefix ($, % or &). After a prefix hex digits
    // are taken, and neither a fraction nor an exponent.
    const bool radix = !IsDigit(line_[i]);
    ++i;
    while (i < n_) {
      const char c = line_[i];
      if (radix ? IsHexDigit(c) : IsDigit(c)) {
        // In 1..10 the first dot is not followed by a digit, so the number ends at 1 and 10 is
        // lexed later as its own.
        ++i;
      } else if (!radix && c == '.' && IsDigit(At(i + 1))) {
        ++i;
      } else if (!radix && (c == 'e' || c == 'E') &&
                 (IsDigit(At(i + 1)) ||
                  ((At(i + 1) == '+' || At(i + 1) == '-') && IsDigit(At(i + 2))))) {
        // Takes the e and the sign or digit after it; in 3.14e-2 the loop then reads the 2. An e
        // without digits after it is left to start a name.
        i += 2;
      } else {
        break;
      }
    }
    Add(start, i, SyntaxClass::number);
    return i;
  }

  // A lexer object lives for one line; of these members only state_ is handed on to the next.
  LexerState state_;
  std::string_view line_;
  std::size_t n_;
  std::vector<SyntaxRun>& runs_;
  bool after_routine_ = false;  // the next name is a routine's, being declared
};

}  // namespace

LexerState LexPascalLine(const LexerState& state, std::string_view line,
                         std::vector<SyntaxRun>& runs) {
  return PascalLexer(state, line, runs).Lex();
}

}  // namespace lw
