#include "syntax/c_family_lexer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "syntax/char_classes.h"
#include "syntax/run_list.h"

namespace lw {
namespace {

using namespace char_classes;

// LexerState::mode for these languages: what the line before left open.
enum Mode : std::uint8_t {
  kCode = 0,
  kBlockComment,  // depth: how many are open (only Rust nests them)
  kLineComment,   // a // comment spliced onto this line
  kDoubleQuoted,  // a "..." string continued here
  kSingleQuoted,  // a '...' literal continued here
  kCppRaw,        // delimiter: the raw string's d-char sequence
  kRustRaw,       // delimiter_length: the number of # closing it
  kBacktick,      // a Go raw string
  kTemplate,      // a JavaScript template's text; depth: ${ open around it
  kVerbatim,      // a C# @"..." string
  kQuoteRaw,      // a C# """...""" string; delimiter_length: its quotes
  kTextBlock,     // a Java """...""" text block
};

// What a byte starts in code: blanks, and operators or punctuation that
// open nothing in the language, pass over; names and numbers take the
// short ways; the rest (slashes, quotes, '#', ...) the general one.
enum : std::uint8_t { kBlank, kOperator, kNameStart, kDigitStart, kOtherStart };
using CodeBytes = std::array<std::uint8_t, 256>;
consteval CodeBytes CodeBytesWith(std::string_view operators) {
  CodeBytes table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = (kTable[c] & kIdentifierStart) ? kNameStart
               : (kTable[c] & kDigit)         ? kDigitStart
                                              : kOtherStart;
  }
  for (char c : operators) table[static_cast<unsigned char>(c)] = kOperator;
  for (char c : std::string_view(" \t\f\v")) table[static_cast<unsigned char>(c)] = kBlank;
  return table;
}
// Braces are plain operators but in JavaScript, where a template's ${...}
// counts them.
constexpr CodeBytes kCodeBytes = CodeBytesWith("!%&()*+,-:;=>?[]^|~{}");
constexpr CodeBytes kJavascriptCodeBytes = CodeBytesWith("!%&()*+,-:;=>?[]^|~");

// How many ${ a template may nest: one brace count each in the delimiter.
constexpr std::size_t kMaxTemplateDepth = LexerState{}.delimiter.size();
constexpr std::size_t kMaxRawDelimiter = 16;  // C++'s own limit

class CFamilyLexer {
 public:
  CFamilyLexer(const CFamilyRules& rules, const LexerState& state, std::string_view line,
               std::vector<SyntaxRun>& runs)
      : rules_(rules), state_(state), line_(line), n_(line.size()), runs_(runs) {}

  LexerState Lex() {
    while (pos_ < n_) {
      switch (state_.mode) {
        case kCode:
          Code();
          break;
        case kBlockComment:
          BlockComment(pos_, pos_);
          break;
        case kLineComment:
          LineComment(pos_);
          break;
        case kDoubleQuoted:
          Quoted(pos_, pos_, '"', kDoubleQuoted);
          break;
        case kSingleQuoted:
          Quoted(pos_, pos_, '\'', kSingleQuoted);
          break;
        case kCppRaw:
          CppRaw(pos_, pos_);
          break;
        case kRustRaw:
          RustRaw(pos_, pos_);
          break;
        case kBacktick:
          Backtick(pos_, pos_);
          break;
        case kTemplate:
          Template(pos_, pos_);
          break;
        case kVerbatim:
          Verbatim(pos_, pos_);
          break;
        case kQuoteRaw:
          QuoteRaw(pos_, pos_);
          break;
        case kTextBlock:
          TextBlock(pos_, pos_);
          break;
        default:
          state_ = LexerState{};
          break;  // not a state this lexer gives
      }
    }
    if (n_ == 0) EmptyLine();
    return state_;
  }

 private:
  char At(std::size_t i) const { return i < n_ ? line_[i] : '\0'; }
  [[gnu::always_inline]] void Add(std::size_t start, std::size_t end, SyntaxClass c) {
    AddRun(runs_, start, end, c);
  }

  // Leaves a construct that ended on this line.
  void Close(std::size_t end) {
    state_.mode = kCode;
    state_.delimiter_length = 0;
    if (!rules_.javascript) {
      state_.depth = 0;
      state_.delimiter = {};
    }
    pos_ = end;
  }

  // An empty line ends what only a backslash at the line end continues.
  void EmptyLine() {
    if (state_.mode == kLineComment ||
        ((state_.mode == kDoubleQuoted || state_.mode == kSingleQuoted) && !rules_.rust)) {
      Close(0);
    }
  }

  // Code from pos_ to the line end or to what leaves code (a comment or a
  // string going on to the next line, a template's text). Blanks,
  // operators, names and numbers, most of a line, are taken here in one
  // loop; the rest by CodeToken.
  void Code() {
    const char* const p = line_.data();
    std::size_t i = pos_;
    // Names that need no more than a look-up: not JavaScript's (with $,
    // and regex after some keywords) nor Rust's (fn, macro!).
    const bool javascript = rules_.javascript;
    const bool plain_names = !javascript && !rules_.rust;
    const bool string_prefixes = rules_.cpp_literals;
    // JavaScript's names take a short way of their own (with '$', and the
    // regex a keyword lets follow) where no name can open a string or a
    // directive.
    const bool javascript_names = javascript && !string_prefixes && !rules_.preprocessor;
    const CodeBytes& code_bytes = javascript ? kJavascriptCodeBytes : kCodeBytes;
    // Where the name bytes the line ends with begin (n_ when it ends in
    // another): a name starting before it ends at a byte of another kind
    // before the line's end, so its scan needs no test of the end.
    std::size_t trailing_name = n_;
    if (plain_names) {
      while (trailing_name > i && IsIdentifierChar(p[trailing_name - 1])) --trailing_name;
    }
    while (i < n_) {
      if (first_token_) {
        // Up to the line's first token: blanks pass; a '/' (a comment
        // keeps the token after it the first) and a '#' (a directive where
        // it is the first) are CodeToken's to tell; anything else is the
        // first token, so the loop below need not keep first_token_.
        while (i < n_ && IsSpace(p[i])) ++i;
        if (i == n_) break;
        if (p[i] != '/' && p[i] != '#') first_token_ = false;
      }
      while (i < n_) {
        std::uint8_t kind = code_bytes[static_cast<unsigned char>(p[i])];
        if (kind <= kOperator) {
          if (plain_names) {
            do {
              ++i;
            } while (i < n_ && (kind = code_bytes[static_cast<unsigned char>(p[i])]) <= kOperator);
          } else {
            // JavaScript asks which operator came last (a '/' after ')' or
            // ']' divides); Rust's fn names a function across blanks only.
            char last_operator = '\0';
            std::uint8_t operators = 0;  // kOperator once one was passed
            do {
              if (kind == kOperator) last_operator = p[i];
              operators |= kind;
              ++i;
            } while (i < n_ && (kind = code_bytes[static_cast<unsigned char>(p[i])]) <= kOperator);
            if (operators != 0) {
              name_is_function_ = false;
              if (javascript) regex_allowed_ = !(last_operator == ')' || last_operator == ']');
            }
          }
          // What follows is a token of another kind, already classed.
          if (i == n_) break;
        }
        if (kind == kNameStart) {
          if (plain_names) {
            std::size_t end = i + 1;
            if (end < trailing_name) {
              while (IsIdentifierChar(p[end])) ++end;
            } else {
              end = n_;
            }
            const bool prefix = string_prefixes && end - i <= 3 && end < n_ &&
                                (p[end] == '"' || p[end] == '\'' || p[end] == '#');
            if (!prefix && !directive_) {
              i = Name(i, end, false);
              continue;
            }
            // Only Rust's fn names a function: never here.
            after_fn_ = false;
          } else if (javascript_names) {
            std::size_t end = i + 1;
            while (end < n_ && (IsIdentifierChar(p[end]) || p[end] == '$')) ++end;
            i = Name(i, end, true);
            continue;
          } else {
            after_fn_ = name_is_function_;
            name_is_function_ = false;
          }
          pos_ = i;
          Identifier();
          i = pos_;
          if (state_.mode != kCode) return;
          continue;
        }
        if (kind == kDigitStart) {
          after_fn_ = name_is_function_;
          name_is_function_ = false;
          // Plain decimal digits are the most numbers; the rest take Number.
          std::size_t end = i + 1;
          while (end < n_ && IsDigit(p[end])) ++end;
          if (end == n_ || !(IsIdentifierChar(p[end]) || p[end] == '.' || p[end] == '\'')) {
            Add(i, end, SyntaxClass::number);
            regex_allowed_ = false;
            i = end;
            continue;
          }
          pos_ = i;
          Number();
          i = pos_;
          continue;
        }
        pos_ = i;
        CodeToken();
        i = pos_;
        if (state_.mode != kCode) return;
        if (first_token_) break;  // a comment before the line's first token
      }
    }
    pos_ = i;
  }

  // The name from `start` to `end` where it needs no more than the word
  // table and a look for `(`: Identifier's own end for the names of a
  // language without macros. Gives where code goes on.
  [[gnu::always_inline]] std::size_t Name(std::size_t start, std::size_t end, bool javascript) {
    const char* const p = line_.data();
    const std::string_view word(p + start, end - start);
    const SyntaxClass found = rules_.words.Find(word);
    // A '/' after a keyword such as return or typeof opens a regex; after
    // this, super or another name it divides.
    if (javascript) {
      regex_allowed_ = found == SyntaxClass::keyword && word != "this" && word != "super";
    }
    if (found != SyntaxClass::plain) {
      Add(start, end, found);
      return end;
    }
    // Mostly the byte right after the name tells: a '(' or no blank.
    std::size_t after = end;
    if (after < n_ && IsSpace(p[after])) {
      do {
        ++after;
      } while (after < n_ && IsSpace(p[after]));
    }
    if (after < n_ && p[after] == '(') Add(start, end, SyntaxClass::function_name);
    return end;
  }

  // A token that is neither a blank, an operator, a name nor a number's
  // first digit, at pos_.
  void CodeToken() {
    const char c = line_[pos_];
    const char next = At(pos_ + 1);
    if (c == '/' && next == '/') {
      LineComment(pos_);
      return;
    }
    if (c == '/' && next == '*') {
      state_.mode = kBlockComment;
      if (rules_.rust) state_.depth = 1;
      BlockComment(pos_, pos_ + 2);
      return;
    }
    const bool first = first_token_;
    first_token_ = false;
    after_fn_ = name_is_function_;
    name_is_function_ = false;
    if (c == '$' && rules_.javascript) {
      Identifier();
      return;
    }
    // A '.' after a name or a '.' is an operator (t.0, 0..10), not a number's start.
    if ((c == '.' && IsDigit(next) &&
         !(pos_ > 0 && (IsIdentifierChar(line_[pos_ - 1]) || line_[pos_ - 1] == '.')))) {
      Number();
      return;
    }
    switch (c) {
      case '"':
        DoubleQuote(pos_, pos_);
        return;
      case '\'':
        SingleQuote(pos_, pos_);
        return;
      case '`':
        if (rules_.go_raw_strings || rules_.javascript) {
          state_.mode = rules_.javascript ? kTemplate : kBacktick;
          if (rules_.javascript) {
            Template(pos_, pos_ + 1);
          } else {
            Backtick(pos_, pos_ + 1);
          }
          return;
        }
        break;
      case '#':
        if (rules_.preprocessor && first) {
          Directive();
          return;
        }
        if (rules_.rust && (next == '[' || (next == '!' && At(pos_ + 2) == '['))) {
          RustAttribute();
          return;
        }
        break;
      case '/':
        if (rules_.javascript && regex_allowed_ && Regex()) return;
        break;
      case '<':
        if (include_) {
          const void* close = std::memchr(line_.data() + pos_, '>', n_ - pos_);
          if (close != nullptr) {
            const std::size_t end = static_cast<const char*>(close) - line_.data() + 1;
            Add(pos_, end, SyntaxClass::string);
            pos_ = end;
            return;
          }
        }
        break;
      case '@':
        if (rules_.csharp_literals) {
          if (next == '"' || (next == '$' && At(pos_ + 2) == '"')) {
            state_.mode = kVerbatim;
            Verbatim(pos_, pos_ + (next == '"' ? 2 : 3));
            return;
          }
          if (IsIdentifierStart(next)) {  // @class: a name, never a keyword
            std::size_t end = pos_ + 1;
            while (end < n_ && IsIdentifierChar(line_[end])) ++end;
            pos_ = end;
            regex_allowed_ = false;
            return;
          }
        }
        break;
      case '$':
        if (rules_.csharp_literals && (next == '"' || next == '@')) {
          if (next == '@' && At(pos_ + 2) == '"') {
            state_.mode = kVerbatim;
            Verbatim(pos_, pos_ + 3);
            return;
          }
          if (next == '"') {
            DoubleQuote(pos_, pos_ + 1);
            return;
          }
        }
        break;
      case '{':
        // Inside a template's ${...}: count the braces that its } must match.
        if (rules_.javascript && state_.depth > 0) {
          char& braces = state_.delimiter[state_.depth - 1];
          if (static_cast<unsigned char>(braces) < 255) ++braces;
        }
        break;
      case '}':
        if (rules_.javascript && state_.depth > 0) {
          char& braces = state_.delimiter[state_.depth - 1];
          if (braces == 0) {  // the end of the ${...}: back in the template's text
            --state_.depth;
            state_.mode = kTemplate;
            ++pos_;
            return;
          }
          --braces;
        }
        break;
      default:
        break;
    }
    regex_allowed_ = !(c == ')' || c == ']' || c == '}');
    ++pos_;
  }

  // A // comment to the line end; spliced onto the next line by a final
  // backslash where the language splices lines.
  void LineComment(std::size_t start) {
    Add(start, n_, SyntaxClass::comment);
    pos_ = n_;
    if (rules_.line_splicing && line_[n_ - 1] == '\\') {
      state_.mode = kLineComment;
    } else {
      Close(n_);
    }
  }

  void BlockComment(std::size_t start, std::size_t i) {
    if (!rules_.rust) {
      while (i < n_) {
        const void* star = std::memchr(line_.data() + i, '*', n_ - i);
        if (star == nullptr) break;
        i = static_cast<const char*>(star) - line_.data() + 1;
        if (i < n_ && line_[i] == '/') {
          Add(start, i + 1, SyntaxClass::comment);
          Close(i + 1);
          return;
        }
      }
    } else {
      while (i < n_) {
        if (line_[i] == '*' && At(i + 1) == '/') {
          i += 2;
          if (--state_.depth == 0) {
            Add(start, i, SyntaxClass::comment);
            Close(i);
            return;
          }
        } else if (line_[i] == '/' && At(i + 1) == '*') {
          i += 2;
          if (state_.depth < 255) ++state_.depth;
        } else {
          ++i;
        }
      }
    }
    Add(start, n_, SyntaxClass::comment);
    pos_ = n_;
  }

  // A string or character literal with backslash escapes, from `i` (past its
  // opening) to its closing quote or the line end.
  void Quoted(std::size_t start, std::size_t i, char quote, Mode mode) {
    while (i < n_) {
      const char c = line_[i];
      if (c == '\\') {
        i += 2;
      } else if (c == quote) {
        Add(start, i + 1, SyntaxClass::string);
        Close(i + 1);
        regex_allowed_ = false;
        return;
      } else {
        ++i;
      }
    }
    Add(start, n_, SyntaxClass::string);
    pos_ = n_;
    const bool spliced = i > n_;  // the last byte is a backslash escaping the line end
    if (rules_.rust || (spliced && (rules_.line_splicing || rules_.javascript))) {
      state_.mode = mode;
    } else {
      Close(n_);  // unterminated: the string ends with the line
    }
  }

  void DoubleQuote(std::size_t start, std::size_t quote) {
    if ((rules_.java_text_blocks || rules_.csharp_literals) && At(quote + 1) == '"' &&
        At(quote + 2) == '"') {
      if (rules_.java_text_blocks) {
        state_.mode = kTextBlock;
        TextBlock(start, quote + 3);
        return;
      }
      std::size_t quotes = 3;
      while (quote + quotes < n_ && line_[quote + quotes] == '"' && quotes < 255) ++quotes;
      state_.mode = kQuoteRaw;
      state_.delimiter_length = static_cast<std::uint8_t>(quotes);
      QuoteRaw(start, quote + quotes);
      return;
    }
    Quoted(start, quote + 1, '"', kDoubleQuoted);
  }

  void SingleQuote(std::size_t start, std::size_t quote) {
    if (rules_.rust && RustLifetime(quote)) return;
    Quoted(start, quote + 1, '\'', kSingleQuoted);
  }

  // 'a as a lifetime or label (plain) rather than the character 'a'.
  bool RustLifetime(std::size_t quote) {
    std::size_t i = quote + 1;
    if (i >= n_ || !IsIdentifierStart(line_[i])) return false;
    // One character (a UTF-8 sequence at most) closed by a quote is a char.
    std::size_t one = i + 1;
    while (one < n_ && (static_cast<unsigned char>(line_[one]) & 0xC0) == 0x80) ++one;
    if (At(one) == '\'') return false;
    while (i < n_ && IsIdentifierChar(line_[i])) ++i;
    pos_ = i;
    regex_allowed_ = false;
    return true;
  }

  // From `i`, inside a raw string, to the `)` + delimiter + `"` ending it.
  void CppRaw(std::size_t start, std::size_t i) {
    const std::size_t length = state_.delimiter_length;
    while (i < n_) {
      const void* paren = std::memchr(line_.data() + i, ')', n_ - i);
      if (paren == nullptr) break;
      i = static_cast<const char*>(paren) - line_.data() + 1;
      if (n_ - i > length && std::memcmp(line_.data() + i, state_.delimiter.data(), length) == 0 &&
          line_[i + length] == '"') {
        Add(start, i + length + 1, SyntaxClass::string);
        Close(i + length + 1);
        state_.delimiter = {};
        regex_allowed_ = false;
        return;
      }
    }
    Add(start, n_, SyntaxClass::string);
    pos_ = n_;
  }

  // A raw string whose opening `"` is at `quote`: its d-chars run to `(`.
  // Without a valid opening it is an ordinary string.
  void CppRawOpening(std::size_t start, std::size_t quote) {
    std::size_t i = quote + 1;
    while (i < n_ && i - quote - 1 <= kMaxRawDelimiter && line_[i] != '(') {
      const char c = line_[i];
      if (c == ' ' || c == ')' || c == '\\' || c == '\t' || c == '"') break;
      ++i;
    }
    const std::size_t length = i - quote - 1;
    if (i >= n_ || line_[i] != '(' || length > kMaxRawDelimiter) {
      Quoted(start, quote + 1, '"', kDoubleQuoted);
      return;
    }
    state_.mode = kCppRaw;
    state_.delimiter = {};
    std::memcpy(state_.delimiter.data(), line_.data() + quote + 1, length);
    state_.delimiter_length = static_cast<std::uint8_t>(length);
    CppRaw(start, i + 1);
  }

  void RustRaw(std::size_t start, std::size_t i) {
    const std::size_t hashes = state_.delimiter_length;
    while (i < n_) {
      const void* quote = std::memchr(line_.data() + i, '"', n_ - i);
      if (quote == nullptr) break;
      i = static_cast<const char*>(quote) - line_.data() + 1;
      std::size_t count = 0;
      while (count < hashes && i + count < n_ && line_[i + count] == '#') ++count;
      if (count == hashes) {
        Add(start, i + hashes, SyntaxClass::string);
        Close(i + hashes);
        return;
      }
    }
    Add(start, n_, SyntaxClass::string);
    pos_ = n_;
  }

  void Backtick(std::size_t start, std::size_t i) {
    const void* close = i < n_ ? std::memchr(line_.data() + i, '`', n_ - i) : nullptr;
    if (close == nullptr) {
      Add(start, n_, SyntaxClass::string);
      pos_ = n_;
      return;
    }
    const std::size_t end = static_cast<const char*>(close) - line_.data() + 1;
    Add(start, end, SyntaxClass::string);
    Close(end);
  }

  // A template's text up to its closing backtick or a ${, which opens an
  // expression lexed as code until its matching }.
  void Template(std::size_t start, std::size_t i) {
    while (i < n_) {
      const char c = line_[i];
      if (c == '\\') {
        i += 2;
      } else if (c == '`') {
        Add(start, i + 1, SyntaxClass::string);
        state_.mode = kCode;
        pos_ = i + 1;
        regex_allowed_ = false;
        return;
      } else if (c == '$' && At(i + 1) == '{' && state_.depth < kMaxTemplateDepth) {
        Add(start, i, SyntaxClass::string);
        state_.delimiter[state_.depth] = 0;
        ++state_.depth;
        state_.mode = kCode;
        pos_ = i + 2;
        regex_allowed_ = true;
        return;
      } else {
        ++i;
      }
    }
    Add(start, n_, SyntaxClass::string);
    pos_ = n_;
  }

  // A C# verbatim string: no escapes, "" stands for a quote.
  void Verbatim(std::size_t start, std::size_t i) {
    while (i < n_) {
      if (line_[i] == '"') {
        if (At(i + 1) == '"') {
          i += 2;
          continue;
        }
        Add(start, i + 1, SyntaxClass::string);
        Close(i + 1);
        return;
      }
      ++i;
    }
    Add(start, n_, SyntaxClass::string);
    pos_ = n_;
  }

  // A C# raw string: ends at as many quotes as opened it.
  void QuoteRaw(std::size_t start, std::size_t i) {
    const std::size_t quotes = state_.delimiter_length;
    while (i < n_) {
      if (line_[i] != '"') {
        ++i;
        continue;
      }
      std::size_t run = 0;
      while (i + run < n_ && line_[i + run] == '"') ++run;
      i += run;
      if (run >= quotes) {
        Add(start, i, SyntaxClass::string);
        Close(i);
        return;
      }
    }
    Add(start, n_, SyntaxClass::string);
    pos_ = n_;
  }

  // A Java text block: escapes as in strings, ends at """.
  void TextBlock(std::size_t start, std::size_t i) {
    while (i < n_) {
      if (line_[i] == '\\') {
        i += 2;
      } else if (line_[i] == '"' && At(i + 1) == '"' && At(i + 2) == '"') {
        Add(start, i + 3, SyntaxClass::string);
        Close(i + 3);
        return;
      } else {
        ++i;
      }
    }
    Add(start, n_, SyntaxClass::string);
    pos_ = n_;
  }

  // A regular expression literal where an operand may stand; false (and
  // nothing taken) when the line holds no closing slash, so it was division.
  bool Regex() {
    bool in_class = false;
    for (std::size_t i = pos_ + 1; i < n_; ++i) {
      const char c = line_[i];
      if (c == '\\') {
        ++i;
      } else if (c == '[') {
        in_class = true;
      } else if (c == ']') {
        in_class = false;
      } else if (c == '/' && !in_class) {
        ++i;
        while (i < n_ && IsIdentifierChar(line_[i])) ++i;  // flags
        Add(pos_, i, SyntaxClass::string);
        pos_ = i;
        regex_allowed_ = false;
        return true;
      }
    }
    return false;
  }

  // `#` and the directive's name; after #include or #import the <name> is a
  // string. The rest of the line is lexed as code, but for free text.
  void Directive() {
    std::size_t i = pos_ + 1;
    while (i < n_ && IsSpace(line_[i])) ++i;
    const std::size_t name = i;
    while (i < n_ && IsIdentifierChar(line_[i])) ++i;
    const std::string_view directive = line_.substr(name, i - name);
    include_ = directive == "include" || directive == "import" || directive == "include_next";
    directive_ = true;
    // A message or a region's name is free text (don't, it's): it is the
    // directive's, to the line end.
    if (directive == "error" || directive == "warning" || directive == "region" ||
        directive == "endregion") {
      i = n_;
    }
    Add(pos_, i, SyntaxClass::preprocessor);
    pos_ = i;
  }

  // #[...] and #![...] up to the bracket closing them on this line.
  void RustAttribute() {
    std::size_t i = pos_ + 1;
    int brackets = 0;
    for (; i < n_; ++i) {
      if (line_[i] == '[') ++brackets;
      if (line_[i] == ']' && --brackets == 0) {
        ++i;
        break;
      }
    }
    Add(pos_, i, SyntaxClass::preprocessor);
    pos_ = i;
  }

  // A number: digits, letters (bases, suffixes), '.', a sign after an
  // exponent and, in C and C++, ' between digits. A '.' before another '.' or a
  // name is an operator (1..2, 1.max(2)).
  void Number() {
    std::size_t i = pos_;
    const bool hex = line_[i] == '0' && (At(i + 1) == 'x' || At(i + 1) == 'X');
    while (i < n_) {
      const char c = line_[i];
      if (IsIdentifierChar(c)) {
        ++i;
        const bool exponent = hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E');
        if (exponent && (At(i) == '+' || At(i) == '-')) ++i;
      } else if (c == '.') {
        const char after = At(i + 1);
        if (after == '.' || (IsIdentifierStart(after) && !IsDigit(after))) break;
        ++i;
      } else if (c == '\'' && rules_.digit_separators && IsIdentifierChar(At(i + 1)) &&
                 IsIdentifierChar(line_[i - 1])) {
        ++i;
      } else {
        break;
      }
    }
    Add(pos_, i, SyntaxClass::number);
    pos_ = i;
    regex_allowed_ = false;
  }

  // An encoding prefix or raw marker opening a string or character literal.
  bool StringPrefix(std::size_t start, std::string_view word, std::size_t end) {
    const char quote = At(end);
    if (rules_.cpp_literals) {
      if (quote == '"' &&
          (word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R")) {
        CppRawOpening(start, end);
        return true;
      }
      if ((quote == '"' || quote == '\'') &&
          (word == "L" || word == "u" || word == "U" || word == "u8")) {
        if (quote == '"') {
          Quoted(start, end + 1, '"', kDoubleQuoted);
        } else {
          Quoted(start, end + 1, '\'', kSingleQuoted);
        }
        return true;
      }
    }
    if (rules_.rust) {
      if ((word == "b" || word == "c") && (quote == '"' || quote == '\'')) {
        Quoted(start, end + 1, quote, quote == '"' ? kDoubleQuoted : kSingleQuoted);
        return true;
      }
      if (word == "r" || word == "br" || word == "cr") {
        std::size_t i = end;
        while (i < n_ && line_[i] == '#' && i - end < 255) ++i;
        if (At(i) != '"') {
          if (word != "r" || i != end + 1 || !IsIdentifierStart(At(i))) return false;
          // r#type: a raw name, never a keyword.
          while (i < n_ && IsIdentifierChar(line_[i])) ++i;
          pos_ = i;
          regex_allowed_ = false;
          return true;
        }
        state_.mode = kRustRaw;
        state_.delimiter_length = static_cast<std::uint8_t>(i - end);
        RustRaw(start, i + 1);
        return true;
      }
    }
    return false;
  }

  void Identifier() {
    const char* const p = line_.data();
    const std::size_t start = pos_;
    std::size_t end = pos_ + 1;
    if (rules_.javascript) {
      while (end < n_ && (IsIdentifierChar(p[end]) || p[end] == '$')) ++end;
    } else {
      while (end < n_ && IsIdentifierChar(p[end])) ++end;
    }
    const std::string_view word(p + start, end - start);
    if (end - start <= 3 && end < n_ && (p[end] == '"' || p[end] == '\'' || p[end] == '#') &&
        StringPrefix(start, word, end)) {
      return;
    }
    pos_ = end;
    if (directive_ && (word == "defined" || word == "__has_include")) {
      Add(start, end, SyntaxClass::preprocessor);
      return;
    }
    const SyntaxClass found = rules_.words.Find(word);
    if (found != SyntaxClass::plain) {
      Add(start, end, found);
      // A '/' after a keyword such as return or typeof opens a regex.
      regex_allowed_ = found == SyntaxClass::keyword &&
                       !(rules_.javascript && (word == "this" || word == "super"));
      name_is_function_ = rules_.rust && word == "fn";
      return;
    }
    regex_allowed_ = false;
    if (after_fn_) {
      Add(start, end, SyntaxClass::function_name);
      return;
    }
    if (rules_.rust && At(end) == '!' && At(end + 1) != '=') {
      Add(start, end + 1, SyntaxClass::preprocessor);  // a macro's invocation
      pos_ = end + 1;
      return;
    }
    std::size_t after = end;
    while (after < n_ && IsSpace(p[after])) ++after;
    if (At(after) == '(') Add(start, end, SyntaxClass::function_name);
  }

  const CFamilyRules& rules_;
  LexerState state_;
  std::string_view line_;
  std::size_t n_;
  std::vector<SyntaxRun>& runs_;
  std::size_t pos_ = 0;
  bool first_token_ = true;        // nothing but blanks and comments yet
  bool regex_allowed_ = true;      // a '/' here would open a regex, not divide
  bool include_ = false;           // after #include: <name> is a string
  bool directive_ = false;         // on a directive's line: defined is an operator
  bool name_is_function_ = false;  // the last token was Rust's fn
  bool after_fn_ = false;          // the token being lexed follows Rust's fn
};

}  // namespace

LexerState LexCFamilyLine(const CFamilyRules& rules, const LexerState& state, std::string_view line,
                          std::vector<SyntaxRun>& runs) {
  return CFamilyLexer(rules, state, line, runs).Lex();
}

}  // namespace lw
