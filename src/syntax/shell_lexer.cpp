#include "syntax/shell_lexer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "syntax/char_classes.h"
#include "syntax/keyword_table.h"
#include "syntax/run_list.h"

namespace lw {
namespace {

using namespace char_classes;

// Reserved words and the builtins that shape a script's flow and scope,
// taken as keywords where a command starts.
constexpr KeywordTable<128> kWords(
    "if then elif else fi case esac for select while until do done function time in ! "
    "[[ break continue return exit export local readonly declare typeset unset shift "
    "source eval exec trap set",
    "");

enum Mode : std::uint8_t {
  kCode = 0,
  kSingleQuoted,      // '...' open across lines
  kDoubleQuoted,      // "..." open across lines
  kAnsiQuoted,        // $'...' open across lines
  kContinued,         // the line before ended in a backslash between words
  kContinuedWord,     // ... or inside a word: this line goes on with it
  kHereDocument,      // delimiter: the line that ends it
  kHereDocumentTabs,  // <<-: leading tabs do not count
};

bool IsWordEnd(char c) {
  return IsSpace(c) || c == ';' || c == '|' || c == '&' || c == '(' || c == ')' || c == '<' ||
         c == '>';
}

class ShellLexer {
 public:
  ShellLexer(const LexerState& state, std::string_view line, std::vector<SyntaxRun>& runs)
      : state_(state), line_(line), n_(line.size()), runs_(runs) {}

  LexerState Lex() {
    std::size_t i = 0;
    const std::uint8_t mode = state_.mode;
    switch (mode) {
      case kHereDocument:
      case kHereDocumentTabs:
        HereDocumentLine(mode == kHereDocumentTabs);
        return state_;
      case kSingleQuoted:
      case kDoubleQuoted:
      case kAnsiQuoted:
        state_ = LexerState{};
        i = Quoted(0, 0, static_cast<Mode>(mode));
        command_start_ = false;
        word_start_ = false;
        break;
      case kContinued:
        command_start_ = false;
        state_ = LexerState{};
        break;
      case kContinuedWord:
        command_start_ = false;
        word_start_ = false;
        state_ = LexerState{};
        break;
      default:
        state_ = LexerState{};
        break;
    }
    Code(i);
    if (state_.mode == kCode && pending_length_ > 0) {
      state_.mode = pending_tabs_ ? kHereDocumentTabs : kHereDocument;
      state_.delimiter_length = static_cast<std::uint8_t>(pending_length_);
      std::memcpy(state_.delimiter.data(), pending_.data(), pending_length_);
    }
    return state_;
  }

 private:
  char At(std::size_t i) const { return i < n_ ? line_[i] : '\0'; }
  void Add(std::size_t start, std::size_t end, SyntaxClass c) { AddRun(runs_, start, end, c); }

  void HereDocumentLine(bool strip_tabs) {
    std::string_view text = line_;
    if (strip_tabs) {
      while (!text.empty() && text.front() == '\t') text.remove_prefix(1);
    }
    Add(0, n_, SyntaxClass::string);
    if (text == std::string_view(state_.delimiter.data(), state_.delimiter_length)) {
      state_ = LexerState{};
    }
  }

  void Code(std::size_t i) {
    while (i < n_) {
      const char c = line_[i];
      if (IsSpace(c)) {
        word_start_ = true;
        ++i;
        continue;
      }
      if (c == '#' && word_start_) {
        Add(i, n_, SyntaxClass::comment);
        return;
      }
      if (c == '(' && At(i + 1) == '(' && word_start_) {
        i = Arithmetic(i + 2);
        continue;
      }
      if (c == ';' || c == '|' || c == '&' || c == '(' || c == ')') {
        command_start_ = true;  // also after a case pattern's )
        word_start_ = true;
        after_function_ = false;
        ++i;
        continue;
      }
      if (c == '<' && At(i + 1) == '<') {
        if (At(i + 2) == '<') {  // a here-string: the word after it is an argument
          word_start_ = true;
          i += 3;
          continue;
        }
        i = HereDocumentOperator(i);
        continue;
      }
      if (c == '<' || c == '>') {
        word_start_ = true;
        ++i;
        continue;
      }
      i = Word(i);
    }
  }

  // One word: plain characters, quoted parts and escapes up to a blank or an
  // operator. Keywords and function names are words without quotes.
  std::size_t Word(std::size_t i) {
    const std::size_t start = i;
    const bool at_command = command_start_ && word_start_;
    bool quoted = false;
    word_start_ = false;
    while (i < n_ && !IsWordEnd(line_[i])) {
      const char c = line_[i];
      if (c == '\\') {
        if (i + 1 >= n_) {
          state_.mode = start == i ? kContinued : kContinuedWord;
          return n_;
        }
        i += 2;
        quoted = true;
      } else if (c == '\'') {
        i = Quoted(i, i + 1, kSingleQuoted);
        quoted = true;
      } else if (c == '"') {
        i = Quoted(i, i + 1, kDoubleQuoted);
        quoted = true;
      } else if (c == '$' && At(i + 1) == '\'') {
        i = Quoted(i, i + 2, kAnsiQuoted);
        quoted = true;
      } else if (c == '$' && At(i + 1) == '(') {
        i = Substitution(i + 2);
      } else {
        ++i;
      }
    }
    if (quoted || i > n_) return i;
    const std::string_view word = line_.substr(start, i - start);
    if (word == "{") {  // a group: a command follows
      command_start_ = true;
      return i;
    }
    if (at_command || (word == "in" && words_since_for_ == 2)) {
      const SyntaxClass found = kWords.Find(word);
      if (found != SyntaxClass::plain) {
        Add(start, i, found);
        after_function_ = word == "function";
        words_since_for_ = (word == "for" || word == "case" || word == "select") ? 1 : 0;
        // After these a command follows; after for, case and the like a name.
        command_start_ = !(word == "for" || word == "case" || word == "select" ||
                           word == "function" || word == "in");
        return i;
      }
    }
    if (words_since_for_ > 0) ++words_since_for_;
    // name() or function name: a function's definition.
    std::size_t after = i;
    while (after < n_ && IsSpace(line_[after])) ++after;
    if (after_function_ || (at_command && At(after) == '(' && At(after + 1) == ')')) {
      Add(start, i, SyntaxClass::function_name);
    }
    after_function_ = false;
    command_start_ = false;
    return i;
  }

  // A quoted stretch from its run's `start`, its body from `i`. '...' has no
  // escapes; "..." has them and $(...) whose own quotes do not close it;
  // $'...' has escapes. Open at the line end, it goes on to the next.
  std::size_t Quoted(std::size_t start, std::size_t i, Mode mode) {
    int substitutions = 0;
    while (i < n_) {
      const char c = line_[i];
      if (mode == kSingleQuoted) {
        const void* close = std::memchr(line_.data() + i, '\'', n_ - i);
        if (close == nullptr) break;
        i = static_cast<const char*>(close) - line_.data() + 1;
        Add(start, i, SyntaxClass::string);
        return i;
      }
      if (c == '\\') {
        i += 2;
      } else if (mode == kDoubleQuoted && c == '$' && At(i + 1) == '(') {
        ++substitutions;
        i += 2;
      } else if (substitutions > 0 && c == ')') {
        --substitutions;
        ++i;
      } else if (substitutions > 0 && (c == '"' || c == '\'')) {
        // A quoted word inside the substitution.
        std::size_t j = i + 1;
        while (j < n_ && line_[j] != c) j += (line_[j] == '\\' && c == '"') ? 2 : 1;
        i = j + 1;
      } else if ((mode == kDoubleQuoted && c == '"') || (mode == kAnsiQuoted && c == '\'')) {
        Add(start, i + 1, SyntaxClass::string);
        return i + 1;
      } else {
        ++i;
      }
    }
    Add(start, n_, SyntaxClass::string);
    state_.mode = mode;
    return n_ + 1;  // past the line end: the word is not a keyword
  }

  // $( ... ) inside a word outside quotes: passed over to its ) as plain.
  std::size_t Substitution(std::size_t i) {
    int depth = 1;
    while (i < n_) {
      const char c = line_[i];
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) return i + 1;
      if (c == '\'' || c == '"' || (c == '$' && At(i + 1) == '\'')) {
        const std::size_t body = c == '$' ? i + 2 : i + 1;
        const Mode mode = c == '\'' ? kSingleQuoted : c == '"' ? kDoubleQuoted : kAnsiQuoted;
        i = Quoted(i, body, mode);
        if (i > n_) return i;
        continue;
      }
      i += c == '\\' ? 2 : 1;
    }
    return i;
  }

  // (( ... )): arithmetic, where << shifts; plain up to the )) closing it.
  std::size_t Arithmetic(std::size_t i) {
    int depth = 0;
    for (; i < n_; ++i) {
      if (line_[i] == '(') ++depth;
      if (line_[i] == ')' && depth-- == 0) {
        i += At(i + 1) == ')' ? 2 : 1;
        break;
      }
    }
    command_start_ = false;
    word_start_ = true;
    return i;
  }

  // << or <<- and the word after it, which names the line ending the
  // here-document that starts on the next line. Quotes and backslashes in
  // the word only stop expansion: the delimiter is the word without them.
  std::size_t HereDocumentOperator(std::size_t i) {
    i += 2;
    const bool tabs = At(i) == '-';
    if (tabs) ++i;
    while (i < n_ && IsSpace(line_[i])) ++i;
    const std::size_t start = i;
    std::size_t length = 0;
    bool fits = true;
    char quote = '\0';
    std::array<char, LexerState{}.delimiter.size()> delimiter{};
    while (i < n_ && (quote != '\0' || !IsWordEnd(line_[i]))) {
      char c = line_[i++];
      if (quote != '\0' ? c == quote : (c == '\'' || c == '"')) {
        quote = quote != '\0' ? '\0' : c;
        continue;
      }
      if (c == '\\' && quote == '\0' && i < n_) c = line_[i++];
      if (length < delimiter.size()) {
        delimiter[length++] = c;
      } else {
        fits = false;
      }
    }
    if (i == start) return i;  // no word: nothing starts
    Add(start, i, SyntaxClass::string);
    word_start_ = true;
    // A second here-document on the line is not followed; a delimiter longer
    // than the state holds leaves the lines after as code.
    if (pending_length_ == 0 && fits && length > 0) {
      pending_ = delimiter;
      pending_length_ = length;
      pending_tabs_ = tabs;
    }
    return i;
  }

  LexerState state_;
  std::string_view line_;
  std::size_t n_;
  std::vector<SyntaxRun>& runs_;
  bool command_start_ = true;  // the next word is a command's first
  bool word_start_ = true;     // the next byte starts a word
  bool after_function_ = false;
  int words_since_for_ = 0;  // counts the words after for, case, select: `in` is third
  std::array<char, LexerState{}.delimiter.size()> pending_{};
  std::size_t pending_length_ = 0;
  bool pending_tabs_ = false;
};

}  // namespace

LexerState LexShellLine(const LexerState& state, std::string_view line,
                        std::vector<SyntaxRun>& runs) {
  return ShellLexer(state, line, runs).Lex();
}

}  // namespace lw
