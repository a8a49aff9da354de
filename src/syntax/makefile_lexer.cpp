#include "syntax/makefile_lexer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "syntax/char_classes.h"
#include "syntax/keyword_table.h"
#include "syntax/run_list.h"
#include "syntax/shell_lexer.h"

namespace lw {
namespace {

using namespace char_classes;

constexpr KeywordTable<64> kDirectives(
    "include -include sinclude ifeq ifneq ifdef ifndef else endif define endef export "
    "unexport override private vpath undefine",
    "");

constexpr KeywordTable<128> kFunctions(
    "subst patsubst strip findstring filter filter-out sort word wordlist words firstword "
    "lastword dir notdir suffix basename addsuffix addprefix join wildcard realpath abspath "
    "error warning info shell origin flavor foreach if or and call eval file value let "
    "intcmp guile",
    "");

// LexerState::mode: kCode, a continued line, or a recipe line continued,
// whose shell state sits in the rest of the state with kRecipe set.
enum : std::uint8_t {
  kCode = 0,
  kContinued = 1,         // the line before ended in a backslash
  kCommentContinued = 2,  // ... inside a comment
  kRecipe = 0x80,
};

// The bytes a line of make's own stops at; the rest pass in one loop.
constexpr std::array<bool, 256> kStops = [] {
  std::array<bool, 256> table{};
  for (char c : std::string_view("\\#$")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool EndsInBackslash(std::string_view line) {
  std::size_t count = 0;
  while (count < line.size() && line[line.size() - 1 - count] == '\\') ++count;
  return count % 2 == 1;
}

class MakefileLexer {
 public:
  MakefileLexer(const LexerState& state, std::string_view line, std::vector<SyntaxRun>& runs)
      : state_(state), line_(line), n_(line.size()), runs_(runs) {}

  LexerState Lex() {
    const std::uint8_t mode = state_.mode;
    if (mode & kRecipe) return Recipe(state_);
    if (mode == kCommentContinued) {
      Add(0, n_, SyntaxClass::comment);
      return Next(EndsInBackslash(line_) ? kCommentContinued : kCode);
    }
    if (mode == kCode && !line_.empty() && line_[0] == '\t') return Recipe(LexerState{});
    Line(mode == kContinued);
    return state_;
  }

 private:
  char At(std::size_t i) const { return i < n_ ? line_[i] : '\0'; }
  void Add(std::size_t start, std::size_t end, SyntaxClass c) { AddRun(runs_, start, end, c); }

  LexerState Next(std::uint8_t mode) {
    LexerState next;
    next.mode = mode;
    return next;
  }

  // A recipe line goes to the shell as it stands (make strips only the
  // tab); a backslash at its end carries the command, and the shell's
  // state, to the next line.
  LexerState Recipe(LexerState shell) {
    shell.mode &= static_cast<std::uint8_t>(~kRecipe);
    LexerState after = LexShellLine(shell, line_, runs_);
    if (!EndsInBackslash(line_)) return LexerState{};
    after.mode |= kRecipe;
    return after;
  }

  // A line of make's own: directive, rule, assignment, and comments.
  void Line(bool continued) {
    std::size_t i = 0;
    while (i < n_ && IsSpace(line_[i])) ++i;
    if (!continued) i = Directive(i);
    bool rule_checked = continued;
    while (i < n_) {
      const char c = line_[i];
      if (c == '\\') {
        i += 2;
      } else if (c == '#') {
        Add(i, n_, SyntaxClass::comment);
        state_ = Next(EndsInBackslash(line_) ? kCommentContinued : kCode);
        return;
      } else if (c == '$' && (At(i + 1) == '(' || At(i + 1) == '{')) {
        i = Reference(i + 2);
      } else {
        if (!rule_checked) {
          rule_checked = true;
          Targets(i);
        }
        ++i;
        while (i < n_ && !kStops[static_cast<unsigned char>(line_[i])]) ++i;
      }
    }
    state_ = Next(EndsInBackslash(line_) ? kContinued : kCode);
  }

  // A directive opening the line: the word is a keyword.
  std::size_t Directive(std::size_t i) {
    std::size_t end = i;
    while (end < n_ && (IsIdentifierChar(line_[end]) || line_[end] == '-')) ++end;
    if (end == i || (end < n_ && !IsSpace(line_[end]) && line_[end] != '(')) return i;
    if (kDirectives.Find(line_.substr(i, end - i)) == SyntaxClass::plain) return i;
    Add(i, end, SyntaxClass::keyword);
    return end;
  }

  // On a rule's line, the targets before its ':' (not ':=' or '::=').
  void Targets(std::size_t i) {
    const std::size_t start = i;
    for (; i < n_; ++i) {
      const char c = line_[i];
      if (c == '=' || c == '#' || c == '$') return;
      if (c == '?' || c == '+' || c == '!') {
        if (At(i + 1) == '=') return;
      }
      if (c == ':') {
        std::size_t colons = 1;
        while (At(i + colons) == ':') ++colons;
        if (At(i + colons) == '=') return;
        break;
      }
    }
    if (i >= n_) return;
    // Each target word; blanks between them stay plain.
    std::size_t word = start;
    while (word < i) {
      while (word < i && IsSpace(line_[word])) ++word;
      std::size_t end = word;
      while (end < i && !IsSpace(line_[end])) ++end;
      Add(word, end, SyntaxClass::function_name);
      word = end;
    }
  }

  // $(name ...) or ${name ...}: a built-in function's name is a function
  // name; the reference nests. Gives the position after its close.
  std::size_t Reference(std::size_t i) {
    const char close = line_[i - 1] == '(' ? ')' : '}';
    std::size_t end = i;
    while (end < n_ && (IsIdentifierChar(line_[end]) || line_[end] == '-')) ++end;
    if (end < n_ && IsSpace(line_[end]) &&
        kFunctions.Find(line_.substr(i, end - i)) != SyntaxClass::plain) {
      Add(i, end, SyntaxClass::function_name);
    }
    int depth = 1;
    for (i = end; i < n_; ++i) {
      const char c = line_[i];
      if (c == '$' && (At(i + 1) == '(' || At(i + 1) == '{')) {
        i = Reference(i + 2) - 1;
        continue;
      }
      if ((close == ')' && c == '(') || (close == '}' && c == '{')) ++depth;
      if (c == close && --depth == 0) return i + 1;
    }
    return n_;
  }

  LexerState state_;
  std::string_view line_;
  std::size_t n_;
  std::vector<SyntaxRun>& runs_;
};

}  // namespace

LexerState LexMakefileLine(const LexerState& state, std::string_view line,
                           std::vector<SyntaxRun>& runs) {
  return MakefileLexer(state, line, runs).Lex();
}

}  // namespace lw
