#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "common/message_format.h"
#include "common/place_text.h"
#include "listing/page_layout.h"
#include "listing/pass_abort.h"
#include "listing/print_job.h"
#include "listing/progress.h"
#include "listing/source_reader.h"
#include "platform/unicode_width.h"

namespace lw {
namespace {

bool ReversePrinting(const PrintJob& job) {
  return !job.formatting_pass && ReverseOrder(job);
}

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Draws header line 1 of a UTF-8 listing at x with the cell width of each
// character. The text is valid UTF-8 throughout, so each character is
// decoded from its first byte's form.
void DrawHeaderCells(PrintJob& job, std::int32_t x, std::int32_t y, std::string_view text) {
  std::vector<std::uint8_t>& widths = job.header_cells;
  widths.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    const std::size_t length = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
    char32_t code = length == 1 ? b0 : b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    widths.push_back(CharacterWidth(code));
    i += length;
  }
  job.dc->TextOutCells(x, y, text, widths);
}

// Draws the output line of a UTF-8 listing with the cell widths recorded as
// its characters were placed; the bytes placed behind the last one recorded
// are ASCII, a cell each.
void DrawLineCells(PrintJob& job, std::int32_t x, std::int32_t y, std::string_view text,
                   std::span<const device::StyleRun> styles) {
  const auto count = static_cast<std::size_t>(RecordLineCells(job));
  job.dc->TextOutCells(x, y, text, std::span<const std::uint8_t>(job.line_cells.data(), count),
                       styles);
}

// The byte offset behind the marks (characters of no width) that begin at
// `at`: they stay with the character before them, in its style.
std::size_t PastMarks(std::string_view text, std::size_t at) {
  while (at < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) break;
    const std::size_t length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
    char32_t code = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length && at + k < text.size(); ++k) {
      code = code << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    if (CharacterWidth(code) != 0) break;
    at += length;
  }
  return at;
}

// The output line's stretches of style, from where it changes style; none
// when it is regular throughout.
std::span<const device::StyleRun> LineRuns(PrintJob& job, std::string_view text) {
  std::vector<device::StyleRun>& runs = job.line_runs;
  runs.clear();
  if (job.line_styles.empty()) return {};
  if (!job.line_utf8) {
    // Each change of a line of bytes begins a stretch of a style other
    // than the one before.
    std::size_t from = 0;
    device::TextStyle style = device::TextStyle::regular;
    for (const StyleChange& change : job.line_styles) {
      const auto at = static_cast<std::size_t>(change.byte);
      if (at > from) runs.push_back({static_cast<std::uint32_t>(at - from), style});
      from = at;
      style = change.style;
    }
    runs.push_back({static_cast<std::uint32_t>(text.size() - from), style});
    return runs;
  }
  // Marks stay with the character before them, in its style.
  auto add = [&runs](std::size_t length, device::TextStyle style) {
    if (!runs.empty() && runs.back().style == style) {
      runs.back().length += static_cast<std::uint32_t>(length);
    } else {
      runs.push_back({static_cast<std::uint32_t>(length), style});
    }
  };
  std::size_t from = 0;
  device::TextStyle style = device::TextStyle::regular;
  for (const StyleChange& change : job.line_styles) {
    const std::size_t to = PastMarks(text, static_cast<std::size_t>(change.byte));
    if (to > from) {
      add(to - from, style);
      from = to;
    }
    style = change.style;
  }
  if (text.size() > from) add(text.size() - from, style);
  return runs;
}

// Header line 1 of a UTF-8 listing: the name, cut between characters, and
// the page label, placed by columns.
void LayOutUtf8Header(PrintJob& job, const std::string& label, std::int32_t at,
                      std::int32_t name_room) {
  const std::string_view name(job.header_name);
  const bool ascii = IsAscii(name);
  const std::size_t kept =
      ascii ? std::min<std::size_t>(name.size(), name_room) : FittingBytes(name, name_room);
  job.header_text.assign(name.substr(0, kept));
  const std::int32_t used = ascii ? static_cast<std::int32_t>(kept) : TextColumns(job.header_text);
  job.header_text.append(static_cast<std::size_t>(std::max(0, at - used)), ' ');
  job.header_text += label;
}

// Writes header line 1 for the current page: the name, and "Page" with the
// number right-aligned at the end. A number of five or more digits widens
// its field leftwards and cuts a name that would touch it one column before
// it. The line is laid out whole each time, so that no character of a wider
// number is left behind on a later page (reverse order counts down).
void PlacePageNumber(PrintJob& job) {
  const std::string label = FormatMessageText("Page %4d", job.page_number);
  const std::int32_t at = job.columns - static_cast<std::int32_t>(label.size());
  const std::int32_t name_room = std::max(0, std::min(job.columns - 10, at - 1));
  if (DecodesUtf8(job)) {
    LayOutUtf8Header(job, label, at, name_room);
    return;
  }
  std::memset(job.header_line1, ' ', static_cast<std::size_t>(job.columns));
  PlaceText(std::span<char>(job.header_line1, name_room), job.header_name);
  PlaceText(std::span<char>(job.header_line1 + at, label.size()), label);
}

}  // namespace

void ResetLine(PrintJob& job) {
  job.line_length = 0;
  job.line_bytes = 0;
  job.line_utf8 = 0;
  job.continuation = 0;
}

void RecordPage(PrintJob& job, std::int32_t page, std::int64_t start, std::int32_t first_line,
                std::int64_t length, std::int16_t continues) {
  if (static_cast<std::size_t>(page) >= job.pages.size()) {
    job.pages.resize(std::max<std::size_t>(page + 1, job.pages.size() * 2));
  }
  job.pages[page] = PageRecord{
      start, length, first_line, continues, job.highlight.line_start, job.highlight.line_state};
}

void OpenPage(PrintJob& job) {
  if (job.formatting_pass) {
    RecordPage(job, job.page_number, job.page_start, job.next_line_number, 0, job.continuation);
  }
  ShowPageText(job);
  if (!job.attributes.page_headers) {
    job.page_line = 0;
  } else {
    if (!job.formatting_pass) {
      PlacePageNumber(job);
      if (DecodesUtf8(job)) {
        if (IsAscii(job.header_text)) {
          job.dc->TextOut(job.left_offset, -job.top_offset, job.header_text);
        } else {
          DrawHeaderCells(job, job.left_offset, -job.top_offset, job.header_text);
        }
      } else {
        job.dc->TextOut(job.left_offset, -job.top_offset,
                        std::string_view(job.header_line1, job.columns));
      }
      job.dc->TextOut(job.left_offset, -(job.top_offset + job.line_height),
                      std::string_view(job.header_line2, job.columns));
    }
    job.page_line = kHeaderSlots;
  }
  job.page_open = 1;
}

void EmitLine(PrintJob& job) {
  if (job.cancelled || job.failed) return;
  if (!job.page_open) OpenPage(job);
  if (job.line_length > 0 && !job.formatting_pass) {
    // Only a UTF-8 listing places characters beyond ASCII.
    const std::int32_t y = -(job.line_height * job.page_line + job.top_offset);
    const std::string_view text(job.line_buffer, job.line_bytes);
    const std::span<const device::StyleRun> styles = LineRuns(job, text);
    if (job.line_utf8) {
      DrawLineCells(job, job.left_offset, y, text, styles);
    } else {
      job.dc->TextOut(job.left_offset, y, text, styles);
    }
  }
  ResetLine(job);
  std::int32_t k = job.page_line++;
  if (k >= job.lines_per_page - 1 && (job.formatting_pass || !ReverseOrder(job))) EndPage(job);
}

void EndPage(PrintJob& job) {
  if (!job.formatting_pass) {
    if (job.dc->NewFrame() < 0) {
      job.failed = 1;
      AbandonPass();
    }
    if (job.cancelled) AbandonPass();
    job.dc->SelectFont(job.font);
    job.dc->SetMapMode(device::MM_TWIPS);
  } else {
    if (!job.page_open) {
      RecordPage(job, job.page_number, job.page_start, job.next_line_number, 0, job.continuation);
    }
    PageRecord& page = job.pages[job.page_number];
    page.length = SourcePosition(job.reader) - page.start;
    PumpFormattingPass(job);
  }
  if (ReversePrinting(job)) {
    --job.page_number;
  } else {
    ++job.page_number;
  }
  job.page_start = SourcePosition(job.reader);
  job.page_open = 0;
}

}  // namespace lw
