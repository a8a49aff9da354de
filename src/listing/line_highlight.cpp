#include "listing/line_highlight.h"

#include <algorithm>

#include "listing/print_job.h"
#include "listing/source_reader.h"

namespace lw {
namespace {

using device::TextStyle;

// Bytes of the first line that tell a script's language by its `#!` line.
constexpr std::size_t kFirstLineBytes = 256;

// Lexes the line at the reader's position from `state` into the runs;
// gives the state at its end, and the line in `line`. The reader does not
// move.
LexerState LexSourceLine(PrintJob& job, const LexerState& state, std::string_view& line) {
  LineHighlight& h = job.highlight;
  line = PeekSourceLine(job.reader, kLexedLineBytes, h.spill);
  h.runs.clear();
  return h.lexer.lex_line(h.language, state, line, h.runs);
}

// Only blanks and tabs, which look the same in every style.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The runs of `line` as stretches of one style other than regular;
// neighbouring runs of one style, or of one style with only blanks between
// them, make one stretch, so the line changes style no more than it must.
void MakeSpans(LineHighlight& h, std::string_view line) {
  h.spans.clear();
  for (const SyntaxRun& run : h.runs) {
    const TextStyle style = StyleOf(run.syntax_class);
    if (style == TextStyle::regular || run.length == 0) continue;
    const std::uint32_t end = run.start + run.length;
    if (!h.spans.empty() && h.spans.back().style == style && h.spans.back().end <= run.start &&
        run.start <= line.size() &&
        IsBlank(line.substr(h.spans.back().end, run.start - h.spans.back().end))) {
      h.spans.back().end = end;
    } else {
      h.spans.push_back({run.start, end, style});
    }
  }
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

void SetUpHighlight(PrintJob& job, const SyntaxLexer& lexer) {
  LineHighlight& h = job.highlight;
  h.lexer = lexer;
  h.language = Language::none;
  h.first_state = LexerState{};
  job.byte_style = TextStyle::regular;
  if (IsHexDump(job.attributes) || !job.attributes.highlight) return;
  const std::int64_t start = SourcePosition(job.reader);
  if (start != 0 && !SeekSource(job.reader, 0)) return;
  const std::string_view first = PeekSourceLine(job.reader, kFirstLineBytes, h.spill);
  h.language = lexer.language_for_file(job.file_name, first);
  // The lines before a range's start are lexed for the state it starts in.
  LexerState state;
  if (h.language != Language::none) {
    while (SourcePosition(job.reader) < start) {
      std::string_view line;
      state = LexSourceLine(job, state, line);
      const std::int64_t before = SourcePosition(job.reader);
      SkipSourceLine(job.reader);
      if (SourcePosition(job.reader) == before) break;
    }
  }
  h.first_state = state;
  if (SourcePosition(job.reader) != start && !SeekSource(job.reader, start)) {
    h.language = Language::none;
  }
}

void StartHighlightedLine(PrintJob& job, const LexerState& state) {
  LineHighlight& h = job.highlight;
  h.line_state = state;
  h.line_start = SourcePosition(job.reader);
  std::string_view line;
  h.next_state = LexSourceLine(job, state, line);
  if (job.formatting_pass) {
    h.spans.clear();
  } else {
    MakeSpans(h, line);
  }
  // No stretch is known yet: the next byte looks its own up.
  h.from = h.to = h.line_start;
  h.next_span = 0;
}

int StartHighlightedPage(PrintJob& job, std::int64_t line_start, const LexerState& state,
                         std::int64_t page_start) {
  if (!SeekSource(job.reader, line_start)) return 0;
  StartHighlightedLine(job, state);
  return line_start == page_start || SeekSource(job.reader, page_start);
}

TextStyle LookUpStyle(LineHighlight& h, std::int64_t position) {
  const std::int64_t offset = position - h.line_start;
  // The first stretch that ends behind the byte.
  const auto span = std::upper_bound(
      h.spans.begin(), h.spans.end(), offset,
      [](std::int64_t at, const StyleSpan& s) { return at < static_cast<std::int64_t>(s.end); });
  if (offset < 0) {
    h.from = position;
    h.to = h.line_start;
    h.style = TextStyle::regular;
  } else if (span != h.spans.end() && static_cast<std::int64_t>(span->start) <= offset) {
    h.from = h.line_start + span->start;
    h.to = h.line_start + span->end;
    h.style = span->style;
  } else {
    h.from = h.line_start + (span == h.spans.begin() ? 0 : std::prev(span)->end);
    h.to = span == h.spans.end() ? INT64_MAX : h.line_start + span->start;
    h.style = TextStyle::regular;
  }
  return h.style;
}

}  // namespace lw
