/*
 * Cuts one line of SQL into highlighting runs and hands back the state the next line starts from.
 * Lex first goes on with a comment, string or dollar body left open by the line before, then calls
 * Token until the line is used up. The functions scanning such bodies share a scheme: state_.mode
 * is set before the scan, finding the closing mark resets state_, and a scan that reaches the line
 * end leaves state_ alone, which carries the body over. Plain text gets no run and shows as a gap
 * between runs.
 */
#include "syntax/sql_lexer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "syntax/char_classes.h"
#include "syntax/keyword_table.h"
#include "syntax/run_list.h"

namespace lw {
namespace {

using namespace char_classes;

constexpr KeywordTable<512> kWords(
    "add all alter and any as asc begin between by cascade case check column commit "
    "constraint create cross database default delete desc distinct drop else end escape "
    "except exists foreign from full function grant group having if in index inner insert "
    "intersect into is join key left like limit not null of offset on or order outer "
    "primary procedure references replace returns revoke right rollback schema select set "
    "table then to transaction trigger truncate union unique update using values view when "
    "where with language declare return returning natural over partition window recursive "
    "temporary temp materialized sequence lateral fetch first next only rows row true false "
    "unknown cast collate current_date current_time current_timestamp do loop while for "
    "execute immediate",
    "int integer smallint bigint tinyint decimal numeric real float double precision char "
    "varchar nchar nvarchar text date time timestamp timestamptz interval boolean bool "
    "blob clob binary varbinary serial bigserial bytea uuid json jsonb xml money");

// After these a name followed by '(' is a table and its columns, not a call.
constexpr KeywordTable<32> kTableIntroducers("into table references exists on view index", "");

enum Mode : std::uint8_t {
  kCode = 0,
  kBlockComment,  // /* */ open across lines
  kString,        // '...' open across lines
  kDollar,        // $tag$...$tag$ open; delimiter: the tag between the dollars
};

// Positions are byte offsets into line_. A scanning function returns the first byte after what it
// took, or n_ when that reaches the line end.
class SqlLexer {
 public:
  SqlLexer(const LexerState& state, std::string_view line, std::vector<SyntaxRun>& runs)
      : state_(state), line_(line), n_(line.size()), runs_(runs) {}

  LexerState Lex() {
    std::size_t i = 0;
    // A resumed body has no opening mark on this line, so its run and its scan both start at byte
    // 0. An empty line adds no run and passes the open state on unchanged.
    switch (state_.mode) {
      case kBlockComment:
        i = BlockComment(0, 0);
        break;
      case kString:
        i = String(0, 0);
        break;
      case kDollar:
        i = Dollar(0, 0);
        break;
      default:
        state_ = LexerState{};
        break;
    }
    while (i < n_) i = Token(i);
    return state_;
  }

 private:
  // Gives '\0' past the line end, so a look ahead needs no length check of its own.
  char At(std::size_t i) const { return i < n_ ? line_[i] : '\0'; }
  void Add(std::size_t start, std::size_t end, SyntaxClass c) { AddRun(runs_, start, end, c); }

  // Must return a position beyond `i`, or the loop in Lex would not end.
  std::size_t Token(std::size_t i) {
    const char c = line_[i];
    const char next = At(i + 1);
    if (IsSpace(c)) return i + 1;
    if (c == '-' && next == '-') {
      Add(i, n_, SyntaxClass::comment);
      return n_;
    }
    if (c == '/' && next == '*') {
      state_.mode = kBlockComment;
      return BlockComment(i, i + 2);
    }
    if (c == '\'') {
      state_.mode = kString;
      return String(i, i + 1);
    }
    const bool table_name = after_table_introducer_;
    after_table_introducer_ = false;
    if (c == '"' || c == '`' || c == '[') return QuotedName(i, c == '[' ? ']' : c);
    // The body starts after both dollars and the tag: for $ab$ at byte 4 that is 4 + 2 + 2 = 8.
    if (c == '$' && DollarOpening(i)) return Dollar(i, i + state_.delimiter_length + 2);
    if (IsDigit(c) || (c == '.' && IsDigit(next) && !(i > 0 && IsIdentifierChar(line_[i - 1])))) {
      return Number(i);
    }
    if (IsIdentifierStart(c)) {
      // A $ inside a word belongs to it, so a$b$ is one name and opens no dollar body.
      std::size_t end = i + 1;
      while (end < n_ && (IsIdentifierChar(line_[end]) || line_[end] == '$')) ++end;
      const std::string_view word = line_.substr(i, end - i);
      const SyntaxClass found = kWords.set().FindIgnoringCase(word);
      // Only words found in kWords are looked up in kTableIntroducers, so an introducer must stand
      // in both. In `create table if not exists t (id int)`, `if` drops the mark `table` set and
      // `exists` sets it again for t.
      if (found != SyntaxClass::plain) {
        Add(i, end, found);
        after_table_introducer_ =
            kTableIntroducers.set().FindIgnoringCase(word) != SyntaxClass::plain;
        return end;
      }
      std::size_t after = end;
      while (after < n_ && IsSpace(line_[after])) ++after;
      if (!table_name && At(after) == '(') Add(i, end, SyntaxClass::function_name);
      // A qualified name (schema.table) keeps the table's mark for its last part.
      after_table_introducer_ = table_name && At(end) == '.';
      return end;
    }
    return i + 1;
  }

  std::size_t BlockComment(std::size_t start, std::size_t i) {
    while (i < n_) {
      const void* star = std::memchr(line_.data() + i, '*', n_ - i);
      if (star == nullptr) break;
      i = static_cast<const char*>(star) - line_.data() + 1;
      if (i < n_ && line_[i] == '/') {
        Add(start, i + 1, SyntaxClass::comment);
        state_ = LexerState{};
        return i + 1;
      }
    }
    Add(start, n_, SyntaxClass::comment);
    return n_;
  }

  // '...' where '' is a quote; it may hold line ends.
  std::size_t String(std::size_t start, std::size_t i) {
    // In 'it''s' the pair at bytes 3 and 4 is skipped whole and the quote at byte 6 closes.
    while (i < n_) {
      if (line_[i] == '\'') {
        if (At(i + 1) == '\'') {
          i += 2;
          continue;
        }
        Add(start, i + 1, SyntaxClass::string);
        state_ = LexerState{};
        return i + 1;
      }
      ++i;
    }
    Add(start, n_, SyntaxClass::string);
    return n_;
  }

  // "name", `name` or [name]: a name, passed over so that what it holds
  // opens nothing.
  std::size_t QuotedName(std::size_t i, char close) {
    // Nothing goes into state_: an unclosed name takes the rest of this line only.
    const void* end = i + 1 < n_ ? std::memchr(line_.data() + i + 1, close, n_ - i - 1) : nullptr;
    return end == nullptr ? n_ : static_cast<const char*>(end) - line_.data() + 1;
  }

  // $$ or $tag$ (a tag is a name; $1 is a parameter). Keeps the tag.
  bool DollarOpening(std::size_t i) {
    if (i > 0 && IsIdentifierChar(line_[i - 1])) return false;
    std::size_t end = i + 1;
    if (end < n_ && IsDigit(line_[end])) return false;
    while (end < n_ && IsIdentifierChar(line_[end])) ++end;
    const std::size_t length = end - i - 1;
    // A tag too long for the delimiter array could not be compared later, so it opens nothing.
    // state_ is written only after this test, and a refusal leaves it as it was.
    if (At(end) != '$' || length > LexerState{}.delimiter.size()) return false;
    state_.mode = kDollar;
    state_.delimiter = {};
    std::memcpy(state_.delimiter.data(), line_.data() + i + 1, length);
    state_.delimiter_length = static_cast<std::uint8_t>(length);
    return true;
  }

  std::size_t Dollar(std::size_t start, std::size_t i) {
    const std::size_t length = state_.delimiter_length;
    while (i < n_) {
      const void* dollar = std::memchr(line_.data() + i, '$', n_ - i);
      if (dollar == nullptr) break;
      i = static_cast<const char*>(dollar) - line_.data() + 1;
      // The tag and its closing $ must both fit, hence > rather than >=. After a mismatch `i`
      // stays right behind the dollar just tried: with the tag ab, $$ab$ fails at the first dollar
      // and matches at the second.
      if (n_ - i > length && line_[i + length] == '$' &&
          std::memcmp(line_.data() + i, state_.delimiter.data(), length) == 0) {
        Add(start, i + length + 1, SyntaxClass::string);
        state_ = LexerState{};
        return i + length + 1;
      }
    }
    Add(start, n_, SyntaxClass::string);
    return n_;
  }

  std::size_t Number(std::size_t i) {
    const std::size_t start = i;
    while (i < n_) {
      const char c = line_[i];
      if (IsIdentifierChar(c)) {
        ++i;
        // A sign joins the number only right after an e: 1e-5 is one run, while 1-5 stops at the
        // minus.
        if ((c == 'e' || c == 'E') && (At(i) == '+' || At(i) == '-')) ++i;
      } else if (c == '.' && IsDigit(At(i + 1))) {
        ++i;
      } else if (c == '.' && !IsIdentifierStart(At(i + 1)) && At(i + 1) != '.') {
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
  bool after_table_introducer_ = false;
};

}  // namespace

// Lines must come in order, each with the state returned for the one before. Runs are appended to
// `runs`, which is not cleared here.
LexerState LexSqlLine(const LexerState& state, std::string_view line,
                      std::vector<SyntaxRun>& runs) {
  return SqlLexer(state, line, runs).Lex();
}

}  // namespace lw
