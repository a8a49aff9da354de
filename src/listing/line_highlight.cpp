#include "listing/line_highlight.h"

#include <algorithm>

#include "listing/print_job.h"
#include "listing/source_reader.h"

namespace lw {
namespace {

using device::TextStyle;

// Bytes of the first line that tell a script's language by its `#!` line.
constexpr std::size_t kFirstLineBytes = 256;

// The bytes of the line at the reader's position that are lexed. The
// reader does not move.
std::string_view PeekLexedLine(PrintJob& job) {
  return PeekSourceLine(job.reader, kLexedLineBytes, job.highlight.spill);
}

// Lexes `line` from `state` into the runs; gives the state at its end.
LexerState LexSourceLine(LineHighlight& h, const LexerState& state, std::string_view line) {
  h.runs.clear();
  return h.lexer.lex_line(h.language, state, line, h.runs);
}

// `line`, the current line, as the thread lexing ahead lexed it, when it
// lexed these very bytes from `state`: its end state and stretches are the
// line's. False when it has not lexed it; when it lexed something else
// there it is stopped.
bool TakeLexedAhead(LineHighlight& h, const LexerState& state, std::string_view line) {
  if (!h.ahead) return false;
  switch (h.ahead->Take(h.line_start, state, line, h.next_state, h.spans)) {
    case LexAhead::Taken::kLine:
      return true;
    case LexAhead::Taken::kNotYet:
      return false;
    case LexAhead::Taken::kDiffers:
      break;
  }
  h.ahead.reset();
  return false;
}

}  // namespace

void SetUpHighlight(PrintJob& job, const SyntaxLexer& lexer) {
  LineHighlight& h = job.highlight;
  h.ahead.reset();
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
      state = LexSourceLine(h, state, PeekLexedLine(job));
      const std::int64_t before = SourcePosition(job.reader);
      SkipSourceLine(job.reader);
      if (SourcePosition(job.reader) == before) break;
    }
  }
  h.first_state = state;
  if (SourcePosition(job.reader) != start && !SeekSource(job.reader, start)) {
    h.language = Language::none;
  }
  if (h.language != Language::none && lexer.lexes_ahead != nullptr && lexer.lexes_ahead()) {
    h.ahead = std::make_unique<LexAhead>(job.reader.opener, job.reader.source_name, start, state,
                                         h.language, lexer);
  }
}

void StartHighlightedLine(PrintJob& job, const LexerState& state) {
  LineHighlight& h = job.highlight;
  h.line_state = state;
  h.line_start = SourcePosition(job.reader);
  // Peeked once: a line longer than the reader's buffer is read ahead.
  const std::string_view line = PeekLexedLine(job);
  if (!TakeLexedAhead(h, state, line)) {
    h.next_state = LexSourceLine(h, state, line);
    if (job.formatting_pass) {
      h.spans.clear();
    } else {
      MakeStyleSpans(h.runs, line, h.spans);
    }
  } else if (job.formatting_pass) {
    h.spans.clear();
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
