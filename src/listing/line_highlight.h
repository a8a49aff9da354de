// Highlighting of a text listing: each source line is lexed when the reader
// reaches its start (or taken as a thread lexed it ahead, see lex_ahead.h),
// and the style of every byte the formatter places is looked up in that
// line's styled stretches. The lexer's state at the start of the line goes
// with each page record, so that a page printed on its own starts from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "listing/lex_ahead.h"
#include "listing/style_span.h"
#include "listing/syntax_lexer.h"
#include "platform/device/device_context.h"
#include "syntax/lexer_state.h"

namespace lw {

struct PrintJob;

// Bytes of a line that are lexed; what a longer line holds beyond them is
// plain text.
inline constexpr std::size_t kLexedLineBytes = 64 * 1024;

struct LineHighlight {
  SyntaxLexer lexer;
  Language language = Language::none;  // none: the file is not highlighted
  LexerState first_state;              // where the listing starts (a range's start line)
  LexerState line_state;               // at the start of the current line
  LexerState next_state;               // at its end: the next line's start
  std::int64_t line_start = 0;         // file position of the current line
  std::vector<SyntaxRun> runs;
  std::vector<StyleSpan> spans;  // the current line's, in order
  std::size_t next_span = 0;     // the first stretch the next run copied as it is can lie in
  // The stretch of one style that the last byte looked up lies in, as
  // file positions [from, to).
  std::int64_t from = 0;
  std::int64_t to = 0;
  device::TextStyle style = device::TextStyle::regular;
  std::string spill;  // a line longer than the reader's buffer
  // The file's lines lexed on a thread ahead of the listing, while they
  // are the lines it stands at.
  std::unique_ptr<LexAhead> ahead;
};

// For the file just opened and positioned (its range applied): chooses its
// language when its attributes ask for highlighting, and lexes the lines
// before a line range's start, so the listing starts in their state. The
// reader stands where it stood.
void SetUpHighlight(PrintJob& job, const SyntaxLexer& lexer);

// The reader stands at the start of a line whose lexing begins in `state`:
// lexes it, or takes it as lexed ahead.
void StartHighlightedLine(PrintJob& job, const LexerState& state);
// Page `page`'s text begins inside or at the start of the line that starts
// at `line_start` in `state`: lexes that line and leaves the reader at the
// page's start. 0 when a seek failed (message 40 shown).
int StartHighlightedPage(PrintJob& job, std::int64_t line_start, const LexerState& state,
                         std::int64_t page_start);

// The style of the byte at file position `position` of the current line;
// the stretch it lies in is kept, so the bytes after it cost a compare.
device::TextStyle LookUpStyle(LineHighlight& highlight, std::int64_t position);
inline device::TextStyle StyleAt(LineHighlight& highlight, std::int64_t position) {
  if (position >= highlight.from && position < highlight.to) return highlight.style;
  return LookUpStyle(highlight, position);
}

}  // namespace lw
