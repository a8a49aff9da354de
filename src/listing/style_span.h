// The stretches of one style a highlighted line is drawn in, made from the
// lexer's runs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/device/device_context.h"
#include "syntax/syntax_class.h"

namespace lw {

// A stretch of a line in one style other than regular, in bytes from the
// line's start.
struct StyleSpan {
  std::uint32_t start;
  std::uint32_t end;
  device::TextStyle style;
};

// The style a class of text is drawn in.
device::TextStyle StyleOf(SyntaxClass syntax_class);

// The runs of `line` as stretches of one style other than regular, in
// `spans` (cleared first); neighbouring runs of one style, or of one style
// with only blanks between them, make one stretch, so the line changes
// style no more than it must.
void MakeStyleSpans(const std::vector<SyntaxRun>& runs, std::string_view line,
                    std::vector<StyleSpan>& spans);

}  // namespace lw
