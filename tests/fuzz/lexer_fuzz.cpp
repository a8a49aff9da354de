// Fuzz target: the first byte picks a language, the rest are lines. Each
// line is lexed from the state the one before ended in; its runs must lie
// inside it, in order, none empty or plain.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "syntax/lex_line.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "lexer fuzz: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto language =
      static_cast<lw::Language>(data[0] % (static_cast<int>(lw::Language::sql) + 1));
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  lw::LexerState state;
  std::vector<lw::SyntaxRun> runs;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    runs.clear();
    state = lw::LexLine(language, state, line, runs);
    std::size_t covered = 0;
    for (const lw::SyntaxRun& run : runs) {
      Check(run.length > 0, "an empty run");
      Check(run.syntax_class != lw::SyntaxClass::plain, "a plain run");
      Check(run.start >= covered, "runs out of order or overlapping");
      covered = std::size_t{run.start} + run.length;
      Check(covered <= line.size(), "a run past the line end");
    }
  }
  return 0;
}
