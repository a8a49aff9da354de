#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/shown_as_bytes.h"
#include "listing/formatter.h"
#include "listing/line_highlight.h"
#include "listing/page_layout.h"
#include "listing/pass_abort.h"
#include "listing/print_job.h"
#include "listing/progress.h"
#include "listing/run_characters.h"
#include "listing/source_reader.h"
#include "platform/unicode_width.h"
#include "platform/utf8.h"

namespace lw {
namespace {

constexpr std::int32_t kPrefixLength = 5;

bool WrapsText(const PrintJob& job) {
  return !IsHexDump(job.attributes) && job.attributes.line_wrap;
}

// The bytes the line buffer holds beyond one for each column still free on
// the line. Characters beyond ASCII and marks take more bytes than columns:
// they are placed only within these, so that every other byte, which takes
// a column, always has room.
std::int32_t SpareLineBytes(const PrintJob& job) {
  return LineBufferBytes(job.columns) - job.line_bytes - (job.columns - job.line_length);
}

// A byte printed as itself.
bool IsPlain(unsigned char b) {
  return b >= 32 && b <= 126;
}

// A byte that ends a run of plain characters.
bool NotPlainByte(unsigned char b) {
  return !IsPlain(b);
}

// Line ends and form feeds.
bool ChangesLayout(unsigned char b) {
  return b == 10 || b == 12 || b == 13;
}

// Eight bytes at once, for scanning runs a word at a time; the first byte
// in memory is the word's lowest.
static_assert(std::endian::native == std::endian::little);
std::uint64_t Word(const unsigned char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte of the word that is below `limit` (at most 128).
// Borrows can mark bytes behind a marked one, never before it: the first
// marked byte is always one below `limit`, and none marked means none is.
std::uint64_t Below(std::uint64_t word, std::uint64_t limit) {
  return (word - kOnes * limit) & ~word & kHighBits;
}

// Marks bytes below 32 or of 127 and more; exact for the first, as Below.
std::uint64_t NotPlain(std::uint64_t word) {
  return Below(word, 32) | ((word | (word + kOnes)) & kHighBits);
}

// Marks bytes below 14, among them every line end and form feed.
std::uint64_t Below14(std::uint64_t word) {
  return Below(word, 14);
}

// Index of the first byte of the word that `marks` marks; `marks` is not 0.
std::size_t FirstMarked(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks) / 8);
}

// The length of the run at the front of bytes[0, most): it ends at the
// first byte that `ends`. Words in which `marks` finds no candidate are
// passed whole; in the others the scan goes straight to the first one.
template <typename Marks, typename Ends>
std::size_t RunLength(const unsigned char* bytes, std::size_t most, Marks marks, Ends ends) {
  std::size_t n = 0;
  for (;;) {
    while (n + 8 <= most) {
      const std::uint64_t marked = marks(Word(bytes + n));
      if (marked != 0) {
        n += FirstMarked(marked);
        break;
      }
      n += 8;
    }
    if (n >= most || ends(bytes[n])) return n;
    ++n;
  }
}

// The output line goes on in the style of the byte being placed.
void NoteStyle(PrintJob& job) {
  job.line_style = job.byte_style;
  job.line_styles.push_back({job.line_bytes, job.byte_style});
}

// The `count` bytes of the current source line from file position
// `position` go on the output line as they are, from its byte `output`:
// notes where the line's stretches change their style.
void NoteRunStyles(PrintJob& job, std::int64_t position, std::int64_t count, std::int32_t output) {
  LineHighlight& h = job.highlight;
  const std::vector<StyleSpan>& spans = h.spans;
  // A regular line going on regular: nothing changes.
  if (h.next_span == spans.size() && job.line_style == device::TextStyle::regular) return;
  const std::int64_t first = position - h.line_start;
  const std::int64_t end = first + count;
  std::int64_t at = first;
  // The first stretch that ends behind the run; the runs of a line come in
  // order.
  std::size_t i = h.next_span;
  while (i < spans.size() && spans[i].end <= at) ++i;
  while (at < end) {
    device::TextStyle style = device::TextStyle::regular;
    std::int64_t to = end;
    if (i < spans.size()) {
      const bool inside = spans[i].start <= at;
      if (inside) style = spans[i].style;
      to = std::min<std::int64_t>(end, inside ? spans[i].end : spans[i].start);
      if (inside && to == spans[i].end) ++i;
    }
    if (style != job.line_style) {
      job.line_style = style;
      job.line_styles.push_back({output + static_cast<std::int32_t>(at - first), style});
    }
    at = to;
  }
  h.next_span = i;
}

// Wraps the line before the byte just read: the byte is put back, so that
// it is formatted again at the start of the continuation line, and belongs
// to the next page when this line ends a page.
void WrapBeforeByte(PrintJob& job) {
  PutBackSourceByte(job.reader);
  --job.bytes_done;
  EmitLine(job);
  job.continuation = 1;
}

// The prefix of a new source line: "%4d " up to 9999; a longer number is
// never cut and the text follows it directly.
std::int32_t PrefixLength(std::int32_t number) {
  std::int32_t length = kPrefixLength;
  for (std::int64_t bound = 100000; number >= bound; bound *= 10) ++length;
  return length;
}

void PlaceLineNumber(PrintJob& job) {
  job.line_length = PrefixLength(job.next_line_number);
  // The formatting pass draws nothing: only the prefix's length counts.
  if (job.formatting_pass) return;
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, job.next_line_number);
  std::int32_t count = static_cast<std::int32_t>(end - digits);
  if (count < kPrefixLength) {
    std::memset(job.line_buffer, ' ', kPrefixLength);
    std::memcpy(job.line_buffer + (kPrefixLength - 1 - count), digits, count);
  } else {
    std::memcpy(job.line_buffer, digits, count);
  }
}

// Takes the bytes behind the one just read that belong to its character.
void TakeSourceBytes(PrintJob& job, std::size_t count) {
  SkipSourceBytes(job.reader, static_cast<std::int32_t>(count));
  job.bytes_done += static_cast<std::int64_t>(count);
}

// Places a decoded character of `width` columns, its bytes read up to the
// first. A mark (width 0) stays on the line of the character before it, and
// at the start of a line rests on a blank. A character that does not fit
// moves whole to the continuation line when lines are wrapped; otherwise the
// line ends before it and its marks are left out with it.
void PlaceCharacter(PrintJob& job, std::string_view bytes, std::int32_t width) {
  if (job.line_length == 0) BeginOutputLine(job);
  if (width == 0 && job.column == 0) PutChar(job, ' ');
  const bool fits = job.line_length + width <= job.columns &&
                    static_cast<std::int32_t>(bytes.size()) - width <= SpareLineBytes(job);
  if (fits && !(width == 0 && job.line_cut)) {
    if (!job.formatting_pass) {
      if (job.byte_style != job.line_style) NoteStyle(job);
      std::memcpy(job.line_buffer + job.line_bytes, bytes.data(), bytes.size());
    }
    const std::int32_t cells = RecordLineCells(job);
    job.line_cells[static_cast<std::size_t>(cells)] = static_cast<std::uint8_t>(width);
    job.line_cell_count = cells + 1;
    job.line_bytes += static_cast<std::int32_t>(bytes.size());
    job.line_cell_bytes = job.line_bytes;
    job.line_utf8 = 1;
    job.line_length += width;
    job.column += width;
    TakeSourceBytes(job, bytes.size() - 1);
    return;
  }
  if (WrapsText(job)) {
    WrapBeforeByte(job);
    return;
  }
  job.column += width;
  job.line_length = job.columns;
  job.line_cut = 1;
  TakeSourceBytes(job, bytes.size() - 1);
}

// The valid sequence of two or three bytes at the front of bytes[0, size),
// with its code point in `code`; 0 for any other front (ASCII, four bytes,
// invalid or cut), which the caller leaves to DecodeUtf8. Only the
// character a run starts with takes this way: those the run goes on with
// are found by table (run_characters.h).
inline std::size_t DecodeShortSequence(const unsigned char* bytes, std::size_t size,
                                       char32_t& code) {
  const unsigned char b0 = bytes[0];
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (size < 2 || (bytes[1] & 0xC0) != 0x80) return 0;
    code = static_cast<char32_t>((b0 & 0x1F) << 6 | (bytes[1] & 0x3F));
    return 2;
  }
  if (b0 < 0xE0 || b0 > 0xEF || size < 3) return 0;
  if ((bytes[1] & 0xC0) != 0x80 || (bytes[2] & 0xC0) != 0x80) return 0;
  code = static_cast<char32_t>((b0 & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F));
  // Overlong forms and surrogates are no characters.
  if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return 3;
}

// After a character: places the plain ASCII characters and the two- and
// three-byte characters that follow in the reader's buffer, exactly as one
// by one: marks join the character before them, and once a cut line is
// full, what follows is left out but counted. Everything else (a line end,
// a tab, a byte shown as '[XX]', a character that must wrap, the buffer's
// last byte, a character the line buffer has no room for) is left to
// FormatNextByte.
void PlaceUtf8Run(PrintJob& job) {
  const std::span<const unsigned char> bytes = BufferedSourceBytes(job.reader);
  const std::int64_t position = SourcePosition(job.reader);
  const std::int32_t output = job.line_bytes;
  // The job's counts are kept here while the run is measured, and what it
  // places (the front of what it takes: nothing once the line is cut) is
  // copied at the end in one piece.
  const std::int32_t columns = job.columns;
  std::int32_t line_length = job.line_length;
  std::int32_t column = job.column;
  bool cut = job.line_cut != 0;
  const unsigned char* const data = bytes.data();
  const std::size_t size = bytes.size();
  // Held here: a store through `cell` could otherwise be taken to change them.
  const RunCharacterTables tables = RunTables();
  // The width of each character placed is recorded behind the line's cells.
  std::uint8_t* cell = job.line_cells.data() + RecordLineCells(job);
  std::size_t taken = 0;
  std::size_t placed = 0;
  // The character the run stopped at.
  std::uint8_t width = 0;
  std::size_t length = 0;
  // Behind a character the column is never 0, so a mark here always has a
  // character before it on the line.
  if (!cut && column > 0) {
    // Taking no more bytes than the line buffer's spare ones, the run
    // cannot use them up; what lies beyond is left to PlaceCharacter.
    const std::size_t end = std::min(size, static_cast<std::size_t>(SpareLineBytes(job)));
    // The columns the run may take, fewer than kStopsRun so that a stop
    // never fits: on a wider line, what follows them is left to
    // FormatNextByte, which goes on with a run of its own. The line's
    // length and the column are worked out from what is left at the end.
    const std::int32_t free_at_start = columns - line_length;
    const std::int32_t budget = std::min<std::int32_t>(free_at_start, kStopsRun - 1);
    std::int32_t free_columns = budget;
    while (taken + 1 < end) {
      width = FrontRunWidth(data + taken, end - taken, tables, length);
      if (width > free_columns) {
        // The run stops, or the line ends before a character too wide for
        // it, unless it wraps there.
        cut = width != kStopsRun && width > free_columns + (free_at_start - budget) &&
              !WrapsText(job);
        break;
      }
      free_columns -= width;
      *cell++ = width;
      taken += length;
    }
    placed = taken;
    line_length += budget - free_columns;
    column += budget - free_columns;
    if (cut) {
      // The character is counted, not placed.
      line_length = columns;
      column += width;
      taken += length;
    }
  }
  // Once the line is cut, what follows is counted.
  if (cut) {
    while (taken + 1 < size) {
      width = FrontRunWidth(data + taken, size - taken, tables, length);
      if (width == kStopsRun) break;
      column += width;
      taken += length;
    }
  }
  const std::int32_t line_bytes = output + static_cast<std::int32_t>(placed);
  if (!job.formatting_pass && placed > 0) std::memcpy(job.line_buffer + output, data, placed);
  job.line_bytes = line_bytes;
  job.line_cell_count = static_cast<std::int32_t>(cell - job.line_cells.data());
  job.line_cell_bytes = line_bytes;
  job.line_length = line_length;
  job.column = column;
  if (cut) job.line_cut = 1;
  // What was placed is the front of what was taken.
  if (StylesBytes(job) && placed > 0) {
    NoteRunStyles(job, position, static_cast<std::int64_t>(placed), output);
  }
  TakeSourceBytes(job, taken);
}

// A byte from 128 on in a UTF-8 listing: the first byte of a character,
// which is placed whole, or a byte outside any valid sequence, which shows
// in its '[XX]' form, as does each byte of a character shown as bytes.
[[gnu::noinline]] void FormatUtf8Byte(PrintJob& job, int first) {
  const std::span<const unsigned char> next = LookAheadSourceBytes(job.reader, 3);
  unsigned char bytes[4] = {static_cast<unsigned char>(first)};
  const std::size_t have = 1 + std::min<std::size_t>(3, next.size());
  std::copy_n(next.begin(), have - 1, bytes + 1);
  char32_t code = 0;
  std::size_t length = DecodeShortSequence(bytes, have, code);
  if (length == 0) {
    length = DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes), have), code);
  }
  // A byte-order mark at the start of the file is no text.
  if (length > 0 && code == 0xFEFF && SourcePosition(job.reader) == 1) {
    TakeSourceBytes(job, length - 1);
    return;
  }
  if (length == 0 || ShownAsBytes(code)) {
    ShowControlChar(job, first);
    return;
  }
  PlaceCharacter(job, std::string_view(reinterpret_cast<const char*>(bytes), length),
                 CharacterWidth(code));
  // Unless it wrapped (the line was emitted), what follows goes on at once.
  if (job.line_length > 0) PlaceUtf8Run(job);
}

}  // namespace

void ListTextFile(PrintJob& job) {
  job.next_line_number = HasLineRange(job.attributes) ? job.attributes.start_line : 1;
  if (Highlights(job)) StartHighlightedLine(job, job.highlight.first_state);
  // A run ends where FormatNextByte must go on: at a byte it formats, where
  // a wrap is due, or at the end of the buffer, which it refills.
  for (;;) {
    PlaceTextRun(job, INT64_MAX);
    if (!FormatNextByte(job)) return;
  }
}

std::int64_t PlaceTextRun(PrintJob& job, std::int64_t limit) {
  std::span<const unsigned char> bytes = BufferedSourceBytes(job.reader);
  const bool wraps = WrapsText(job);
  // Laid out without wrapping, what a byte shows is never looked at: only
  // line ends and form feeds change the layout.
  const bool layout_only = job.formatting_pass && !wraps;
  if (bytes.empty() || limit <= 0) return 0;
  if (layout_only ? ChangesLayout(bytes[0]) : NotPlainByte(bytes[0])) return 0;
  if (job.line_length == 0) BeginOutputLine(job);
  const std::int64_t room = job.columns - job.line_length;
  if (wraps) limit = std::min(limit, room);
  const std::size_t most = static_cast<std::size_t>(std::min<std::int64_t>(limit, bytes.size()));
  const std::size_t n = layout_only ? RunLength(bytes.data(), most, Below14, ChangesLayout)
                                    : RunLength(bytes.data(), most, NotPlain, NotPlainByte);
  if (n == 0) return 0;
  const std::int64_t placed = std::min<std::int64_t>(n, room);
  if (placed > 0 && !job.formatting_pass) {
    if (StylesBytes(job)) {
      NoteRunStyles(job, SourcePosition(job.reader), placed, job.line_bytes);
    }
    std::memcpy(job.line_buffer + job.line_bytes, bytes.data(), placed);
  }
  if (static_cast<std::int64_t>(n) > placed) job.line_cut = 1;
  job.line_length += static_cast<std::int32_t>(placed);
  job.line_bytes += static_cast<std::int32_t>(placed);
  job.column += static_cast<std::int32_t>(n);
  job.bytes_done += static_cast<std::int64_t>(n);
  SkipSourceBytes(job.reader, static_cast<std::int32_t>(n));
  return static_cast<std::int64_t>(n);
}

int FormatNextByte(PrintJob& job) {
  ++job.bytes_done;
  int c = NextSourceByte(job.reader);
  // What the byte shows takes the style of the token it is in; a line end
  // shows nothing.
  if (c >= 0 && c != 10 && c != 13 && StylesBytes(job)) {
    job.byte_style = StyleAt(job.highlight, SourcePosition(job.reader) - 1);
  }
  switch (c) {
    case -1:
      if (job.line_length > 0) EmitLine(job);
      if (!job.formatting_pass && ReverseOrder(job)) {
        // The page table holds no end of the file: the file ended before
        // the page it laid out did (it shrank, or a read failed).
        if (job.page_open) EndPage(job);
        AbandonPass();
      }
      return 0;
    case 9:
      do {
        // A tab that reaches the edge of a wrapped line ends with it.
        if (WrapsText(job) && job.line_length >= job.columns) break;
        PutChar(job, ' ');
      } while (job.column % job.attributes.tab_size != 0);
      break;
    case 10: {
      // A line feed ends the source line, after carriage returns (CR LF, as
      // DOS files have them) or alone (LF, as Unix files have them).
      PutChar(job, 0);
      const ListingAttributes& a = job.attributes;
      if (HasLineRange(a) && a.end_line != -1 && a.end_line < job.next_line_number) return 0;
      if (Highlights(job)) StartHighlightedLine(job, job.highlight.next_state);
      break;
    }
    case 12:
      if (job.settings->options.no_form_feed) {
        ShowControlChar(job, 12);
      } else {
        FormFeed(job);
      }
      break;
    case 13:
      // Nothing is placed: before a line feed a carriage return belongs to
      // the line end, and alone it vanishes.
      break;
    default:
      if (c >= 32 && c <= 126) {
        PutChar(job, c);
      } else if (c >= 128 && DecodesUtf8(job)) {
        FormatUtf8Byte(job, c);
      } else {
        ShowControlChar(job, c);
      }
      break;
  }
  return 1;
}

void ShowControlChar(PrintJob& job, int c) {
  if (c < 32) {
    // The caret pair is never split by a wrap: it moves whole.
    if (WrapsText(job) && job.line_length > 0 && job.line_length + 2 > job.columns) {
      WrapBeforeByte(job);
      return;
    }
    PutChar(job, '^');
    PutChar(job, c + 64);
    return;
  }
  char form[16];
  std::snprintf(form, sizeof form, "[%02X]", c);
  PutString(job, form);
}

void PutChar(PrintJob& job, int c) {
  if (job.line_length == 0) BeginOutputLine(job);
  if (c == 0) {
    EmitLine(job);
    return;
  }
  if (job.line_length < job.columns) {
    if (job.byte_style != job.line_style) NoteStyle(job);
    job.line_buffer[job.line_bytes++] = static_cast<char>(c);
    ++job.line_length;
    ++job.column;
    return;
  }
  if (WrapsText(job)) {
    WrapBeforeByte(job);
  } else {
    ++job.column;
    job.line_cut = 1;
  }
}

void PutString(PrintJob& job, std::string_view text) {
  if (WrapsText(job) && static_cast<std::int32_t>(text.size()) + job.line_length >= job.columns) {
    WrapBeforeByte(job);
    return;
  }
  for (char c : text) PutChar(job, static_cast<unsigned char>(c));
}

void BeginOutputLine(PrintJob& job) {
  if (!job.page_open) OpenPage(job);
  if (!IsHexDump(job.attributes) && job.attributes.line_numbers) {
    if (job.continuation) {
      std::memset(job.line_buffer, ' ', kPrefixLength);
      job.line_length = kPrefixLength;
    } else {
      PlaceLineNumber(job);
    }
  }
  if (!job.continuation) ++job.next_line_number;
  job.line_bytes = job.line_length;
  // The prefix is never styled.
  job.line_style = device::TextStyle::regular;
  job.line_styles.clear();
  job.line_cut = 0;
  job.line_utf8 = 0;
  // The prefix is ASCII: its cells are filled in with those of the ASCII
  // behind it.
  job.line_cell_count = 0;
  job.line_cell_bytes = 0;
  job.column = 0;
  UpdateProgress(job);
}

void FormFeed(PrintJob& job) {
  // The rest of a source line continues on the next page without a new
  // number, so printed numbers stay those of the file's lines.
  const std::int16_t inside_line = job.line_length > 0 || job.continuation;
  if (job.line_length > 0) EmitLine(job);
  job.continuation = inside_line;
  if (job.formatting_pass || !ReverseOrder(job)) EndPage(job);
}

}  // namespace lw
