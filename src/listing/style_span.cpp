/*
 * Maps lexer runs to print styles and folds them into spans in one pass, extending the last span
 * or appending a new one.
 */
#include "listing/style_span.h"

#include <algorithm>

namespace lw {
namespace {

using device::TextStyle;

// Only blanks and tabs, which look the same in every style.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

TextStyle StyleOf(SyntaxClass syntax_class) {
  switch (syntax_class) {
    case SyntaxClass::keyword:
    case SyntaxClass::preprocessor:
    case SyntaxClass::function_name:
      return TextStyle::bold;
    case SyntaxClass::comment:
      return TextStyle::italic;
    case SyntaxClass::plain:
    case SyntaxClass::type:
    case SyntaxClass::string:
    case SyntaxClass::number:
      break;
  }
  return TextStyle::regular;
}

void MakeStyleSpans(const std::vector<SyntaxRun>& runs, std::string_view line,
                    std::vector<StyleSpan>& spans) {
  spans.clear();
  for (const SyntaxRun& run : runs) {
    const TextStyle style = StyleOf(run.syntax_class);
    if (style == TextStyle::regular || run.length == 0) continue;
    const std::uint32_t end = run.start + run.length;
    // Regular runs were skipped above, so the text of the gap decides: bold 0-2 and 3-7 become 0-7
    // if byte 2 is blank, and an empty gap passes too. The bounds are tested first, as they keep
    // the unsigned subtraction from wrapping and substr from throwing.
    if (!spans.empty() && spans.back().style == style && spans.back().end <= run.start &&
        run.start <= line.size() &&
        IsBlank(line.substr(spans.back().end, run.start - spans.back().end))) {
      spans.back().end = end;
    } else {
      spans.push_back({run.start, end, style});
    }
  }
}

}  // namespace lw
