#include "platform/profile/field_list_text.h"

#include "platform/profile/profile_document.h"

namespace lw {
namespace {

bool IsEscapable(char ch) {
  return ch == '\\' || ch == '"' || ch == '(' || ch == ')';
}

// Whatever reading would take off a field's edges: the blanks that values
// lose (ParseFieldList skips blanks and tabs, a subset of them).
bool NeedsQuotes(std::string_view text) {
  return text.empty() || text.find(',') != std::string_view::npos || text.front() == '?' ||
         profile::IsProfileBlank(text.front()) || profile::IsProfileBlank(text.back());
}

std::string FieldText(std::string_view text, bool quoted) {
  std::string out = quoted ? "\"" : "";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // In quotes, the closing quote follows the last character.
    const char next = i + 1 < text.size() ? text[i + 1] : (quoted ? '"' : '\0');
    if (ch == '"' || ch == '(' || ch == ')' || (ch == '\\' && IsEscapable(next))) out += '\\';
    out += ch;
  }
  if (quoted) out += '"';
  return out;
}

}  // namespace

std::string FieldListText(std::initializer_list<std::string_view> fields) {
  std::string value;
  bool after_quotes = false;
  bool first = true;
  for (std::string_view field : fields) {
    // A comma right behind a closing quote would begin the next field.
    if (!first) value += after_quotes ? ' ' : ',';
    first = false;
    after_quotes = NeedsQuotes(field);
    value += FieldText(field, after_quotes);
  }
  // Reading takes one pair of matching quotes off a value.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = '"' + value + '"';
  }
  return value;
}

}  // namespace lw
