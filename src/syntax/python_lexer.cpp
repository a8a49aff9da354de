#include "syntax/python_lexer.h"

#include <cstddef>
#include <cstdint>

#include "platform/ascii_case.h"
#include "syntax/char_classes.h"
#include "syntax/keyword_table.h"
#include "syntax/run_list.h"

namespace lw {
namespace {

using namespace char_classes;

constexpr KeywordTable<128> kWords(
    "False None True and as assert async await break class continue def del elif else except "
    "finally for from global if import in is lambda nonlocal not or pass raise return try "
    "while with yield",
    "bool bytearray bytes complex dict float frozenset int list memoryview object range set "
    "str tuple type");

// LexerState::mode: 0 in code, else a string left open by the line before,
// as kOpen and the bits that say which.
enum : std::uint8_t {
  kOpen = 0x10,
  kSingleQuote = 0x01,  // ' rather than "
  kTriple = 0x02,
  kFormatted = 0x04,  // an f-string
};

// How deep f-strings may nest inside each other's {expressions}.
constexpr int kMaxNesting = 8;

class PythonLexer {
 public:
  PythonLexer(const LexerState& state, std::string_view line, std::vector<SyntaxRun>& runs)
      : state_(state), line_(line), n_(line.size()), runs_(runs) {}

  LexerState Lex() {
    std::size_t i = 0;
    if (state_.mode & kOpen) {
      const std::uint8_t flags = state_.mode;
      state_ = LexerState{};
      i = String(0, 0, flags, 0);
    } else {
      state_ = LexerState{};
    }
    Code(i, 0);
    return state_;
  }

 private:
  char At(std::size_t i) const { return i < n_ ? line_[i] : '\0'; }
  void Add(std::size_t start, std::size_t end, SyntaxClass c) { AddRun(runs_, start, end, c); }

  // Lexes code from `i`. At the top (nesting 0) to the line end; inside an
  // f-string's {expression} to the `}`, `:` or `!` that ends it at bracket
  // depth 0, whose position it gives.
  std::size_t Code(std::size_t i, int nesting) {
    // The bytes through a local, which the stores appending runs cannot
    // change: the loop need not read line_ again for each byte.
    const char* const p = line_.data();
    int brackets = 0;
    bool after_def = false;    // the name after def
    bool after_class = false;  // the name after class: not a call
    while (i < n_) {
      const char c = p[i];
      if (IsSpace(c)) {
        ++i;
        continue;
      }
      if (nesting > 0 && brackets == 0 &&
          (c == '}' || c == ':' || (c == '!' && At(i + 1) != '='))) {
        return i;
      }
      if (c == '#') {
        Add(i, n_, SyntaxClass::comment);
        return n_;
      }
      if (c == '"' || c == '\'') {
        i = Quote(i, i, 0, nesting);
        after_def = after_class = false;
        continue;
      }
      if (IsDigit(c) ||
          (c == '.' && IsDigit(At(i + 1)) && !(i > 0 && IsIdentifierChar(p[i - 1])))) {
        i = Number(i);
        continue;
      }
      if (IsIdentifierStart(c)) {
        std::size_t end = i + 1;
        while (end < n_ && IsIdentifierChar(p[end])) ++end;
        const std::string_view word = line_.substr(i, end - i);
        if (end - i <= 2 && (At(end) == '"' || At(end) == '\'') && IsStringPrefix(word)) {
          std::uint8_t flags = 0;
          for (char p : word) {
            if (p == 'f' || p == 'F') flags |= kFormatted;
          }
          i = Quote(i, end, flags, nesting);
          after_def = after_class = false;
          continue;
        }
        const SyntaxClass found = kWords.Find(word);
        if (found != SyntaxClass::plain) {
          Add(i, end, found);
        } else if (after_def) {
          Add(i, end, SyntaxClass::function_name);
        } else if (!after_class) {
          std::size_t after = end;
          while (after < n_ && IsSpace(p[after])) ++after;
          if (At(after) == '(') Add(i, end, SyntaxClass::function_name);
        }
        after_def = word == "def";
        after_class = word == "class";
        i = end;
        continue;
      }
      after_def = after_class = false;
      if (c == '(' || c == '[' || c == '{') ++brackets;
      if ((c == ')' || c == ']' || c == '}') && brackets > 0) --brackets;
      ++i;
    }
    return n_;
  }

  static bool IsStringPrefix(std::string_view word) {
    auto letter = [](char c) { return AsciiLower(c); };
    if (word.size() == 1) {
      const char c = letter(word[0]);
      return c == 'r' || c == 'u' || c == 'b' || c == 'f';
    }
    const char a = letter(word[0]);
    const char b = letter(word[1]);
    return (a == 'r' && (b == 'b' || b == 'f')) || (b == 'r' && (a == 'b' || a == 'f'));
  }

  // A string whose run starts at `start` (its prefix) and whose quote is at
  // `quote`. Gives the position after it.
  std::size_t Quote(std::size_t start, std::size_t quote, std::uint8_t flags, int nesting) {
    const char q = line_[quote];
    if (q == '\'') flags |= kSingleQuote;
    std::size_t i = quote + 1;
    if (At(quote + 1) == q && At(quote + 2) == q) {
      flags |= kTriple;
      i = quote + 3;
    }
    return String(start, i, flags, nesting);
  }

  // A string's body from `i`; its run starts at `start`. At the line end an
  // open triple-quoted string, or one whose last byte is a backslash, goes
  // on to the next line.
  std::size_t String(std::size_t start, std::size_t i, std::uint8_t flags, int nesting) {
    const char q = (flags & kSingleQuote) ? '\'' : '"';
    const bool triple = flags & kTriple;
    while (i < n_) {
      const char c = line_[i];
      if (c == '\\') {
        i += 2;
      } else if (c == q && (!triple || (At(i + 1) == q && At(i + 2) == q))) {
        i += triple ? 3 : 1;
        Add(start, i, SyntaxClass::string);
        return i;
      } else if ((flags & kFormatted) && c == '{') {
        if (At(i + 1) == '{') {
          i += 2;
          continue;
        }
        if (nesting + 1 >= kMaxNesting) {
          ++i;
          continue;
        }
        Add(start, i, SyntaxClass::string);
        std::size_t end = Code(i + 1, nesting + 1);
        if (end < n_ && line_[end] != '}') end = FormatSpec(end);
        if (end >= n_) {  // the line ended inside the expression
          if (nesting == 0 && triple) state_.mode = kOpen | flags;
          return n_;
        }
        i = start = end + 1;  // past the }
      } else {
        ++i;
      }
    }
    Add(start, n_, SyntaxClass::string);
    // An open string goes on where it may: triple-quoted, or continued by a
    // backslash; and only where its expressions all closed.
    if (nesting == 0 && (triple || i > n_)) state_.mode = kOpen | flags;
    return n_;
  }

  // The `:format` or `!r` after an f-string's expression, up to the }
  // ending it (the format's own {fields} nest): a string. Gives the }'s
  // position.
  std::size_t FormatSpec(std::size_t i) {
    const std::size_t start = i;
    int braces = 0;
    for (; i < n_; ++i) {
      if (line_[i] == '{') ++braces;
      if (line_[i] == '}' && braces-- == 0) break;
    }
    Add(start, i, SyntaxClass::string);
    return i;
  }

  std::size_t Number(std::size_t i) {
    const std::size_t start = i;
    const bool hex = line_[i] == '0' && (At(i + 1) == 'x' || At(i + 1) == 'X');
    while (i < n_) {
      const char c = line_[i];
      if (IsIdentifierChar(c)) {
        ++i;
        if (!hex && (c == 'e' || c == 'E') && (At(i) == '+' || At(i) == '-')) ++i;
      } else if (c == '.' && At(i + 1) != '.' &&
                 !(IsIdentifierStart(At(i + 1)) && !IsDigit(At(i + 1)))) {
        ++i;
      } else {
        break;
      }
    }
    Add(start, i, SyntaxClass::number);
    return i;
  }

  LexerState state_;
  std::string_view line_;
  std::size_t n_;
  std::vector<SyntaxRun>& runs_;
};

}  // namespace

LexerState LexPythonLine(const LexerState& state, std::string_view line,
                         std::vector<SyntaxRun>& runs) {
  return PythonLexer(state, line, runs).Lex();
}

}  // namespace lw
