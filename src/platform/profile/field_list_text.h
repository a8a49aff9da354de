// FieldListText: the text of a settings value that ParseFieldList reads
// back as the same fields, whatever they hold.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lw {

// Joins the fields with commas. A field is written as it is, with '\' before
// '"', '(' and ')' and before a '\' that would join them into an escape. A
// field that is empty or holds a comma, begins with '?' or has at either
// end a character that reading trims (blank, tab, vertical tab, form feed)
// is written in double quotes, followed by a blank where
// a comma would begin the next field. A value that would lose a pair of
// quotes on reading gets a pair to lose.
std::string FieldListText(std::initializer_list<std::string_view> fields);

}  // namespace lw
