/*
 * Cuts a settings value into fields in one left-to-right pass: a round skips blanks, lets the
 * first character choose a quoted, bracketed or plain field, and collects until that kind of field
 * ends, so `ab(c\)d)` gives `ab` and `c)d`.
 */
#include "platform/profile/parse_field_list.h"

namespace lw {
namespace {

bool IsEscapable(char ch) {
  return ch == '\\' || ch == '"' || ch == '(' || ch == ')';
}

}  // namespace

FieldList ParseFieldList(std::string_view text, int highest_index) {
  FieldList result;
  std::size_t pos = 0;
  const std::size_t n = text.size();
  while (result.count() <= highest_index) {
    while (pos < n && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos >= n) break;
    std::string field;
    char first = text[pos];
    char closing = 0;
    if (first == '"') {
      closing = '"';
      ++pos;
    } else if (first == '(') {
      closing = ')';
      ++pos;
    }
    bool at_start = true;
    while (pos < n) {
      char ch = text[pos];
      if (ch == '\\' && pos + 1 < n && IsEscapable(text[pos + 1])) {
        field += text[pos + 1];
        pos += 2;
        at_start = false;
        continue;
      }
      if (closing) {
        ++pos;
        if (ch == closing) break;
        field += ch;
        continue;
      }
      // A plain field: its first character is taken whatever it is.
      if (!at_start) {
        // The comma is consumed, so `a,` gives one field and no empty one after it; an opening
        // quote or bracket stays for the next round.
        if (ch == ',') {
          ++pos;
          break;
        }
        if (ch == '"' || ch == '(') break;
      }
      field += ch;
      ++pos;
      at_start = false;
    }
    result.fields.push_back(std::move(field));
  }
  return result;
}

}  // namespace lw
