// Appending runs to a line's list: empty runs are dropped and a run that
// continues the one before in the same class joins it. The lexers call it
// for nearly every token, so it is always inlined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "syntax/syntax_class.h"

namespace lw {

[[gnu::always_inline]] inline void AddRun(std::vector<SyntaxRun>& runs, std::size_t start,
                                          std::size_t end, SyntaxClass syntax_class) {
  if (end <= start || syntax_class == SyntaxClass::plain) return;
  if (!runs.empty()) {
    SyntaxRun& last = runs.back();
    if (last.syntax_class == syntax_class && last.start + last.length == start) {
      last.length += static_cast<std::uint32_t>(end - start);
      return;
    }
  }
  runs.push_back(
      {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start), syntax_class});
}

}  // namespace lw
