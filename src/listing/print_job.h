// PrintJob: the state of one print run and of the file being listed. The
// print run owns it for its duration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "attributes/listing_attributes.h"
#include "listing/hex_dump_plan.h"
#include "listing/line_highlight.h"
#include "listing/page_record.h"
#include "listing/present_time.h"
#include "listing/source_reader.h"
#include "platform/device/device_context.h"
#include "platform/messages/message_sink.h"
#include "printer/print_settings.h"

namespace lw {

class PrintHost;

// Where the output line's text changes style: from `byte` of line_buffer on.
struct StyleChange {
  std::int32_t byte;
  device::TextStyle style;
};

struct PrintJob {
  std::int16_t cancelled;        // the user pressed Cancel
  std::int16_t failed;           // a printer escape failed
  std::int16_t page_open;        // a page is opened and not yet ended
  std::int16_t formatting_pass;  // laying out without drawing (reverse order)
  std::int16_t continuation;     // the next output line continues a source line
  device::LogFont font;          // the printing font as selected into dc
  device::DeviceContext* dc;
  std::int32_t next_line_number;  // number of the next new source line
  std::int32_t page_number;       // current page, from 1
  std::int32_t page_line;         // next line slot on the page, from 0
  std::int32_t line_length;       // columns taken on the output line, prefix included
  std::int32_t line_bytes;        // bytes in line_buffer (more than line_length for UTF-8)
  std::int16_t line_cut;          // a character was left out beyond the right edge
  std::int16_t line_utf8;         // the line holds characters beyond ASCII
  std::int32_t column;            // characters placed behind the prefix, dropped ones too
  std::int32_t left_offset;       // twips
  std::int32_t top_offset;        // twips
  // A UTF-8 line's characters record their cell widths in line_cells as they
  // are placed (room for LineBufferBytes(columns): at most one per byte);
  // the bytes placed behind the last one recorded are ASCII, a cell each.
  std::int32_t line_cell_count;  // cell widths recorded in line_cells
  std::int32_t line_cell_bytes;  // bytes of line_buffer whose characters are recorded
  std::int32_t lines_per_page;
  std::int32_t columns;      // characters on a printed line, at least 28
  std::int32_t line_height;  // twips
  std::int32_t hex_page_bytes;
  std::int32_t hex_page_bytes_headed;
  std::int16_t progress_countdown;
  std::int16_t last_percent;
  std::int64_t file_size;  // -1 when the file cannot be opened
  std::int64_t bytes_done;
  std::int64_t bytes_total;
  std::int64_t page_start;  // file position where the current page's text begins
  std::int64_t dump_end;    // last byte of a hex dump; 64-bit for files beyond 2 GB
  ListingAttributes attributes;
  std::vector<PageRecord> pages;              // entry k is page k; grows as needed
  std::int16_t progress_dialog;               // 1 while the progress window exists
  std::int16_t null_handle_reported;          // the missing window was reported this run
  std::unique_ptr<std::byte[]> line_block;    // holds line_buffer
  std::unique_ptr<std::byte[]> header_block;  // holds both header lines
  char* line_buffer;                          // LineBufferBytes(columns) bytes
  char* header_line1;                         // columns + 1 characters
  char* header_line2;                         // columns + 1 characters, behind header_line1
  std::string full_path;
  std::string short_path;
  std::string document_name;
  std::string file_name;
  std::string header_name;               // the name header line 1 shows, as drawn
  std::string header_text;               // header line 1 of a UTF-8 listing, laid out for each page
  std::vector<std::uint8_t> line_cells;  // cell widths of the UTF-8 output line's characters
  SourceReader reader;                   // the file being listed
  LineHighlight highlight;               // the current line's styles, when highlighted
  // The cell widths of header line 1 of a UTF-8 listing, as it is drawn.
  std::vector<std::uint8_t> header_cells;
  // Styles: of the byte being placed and of the last one placed on the
  // output line. The output line changes style at each entry of
  // `line_styles` (a byte offset into line_buffer); `line_runs` holds them
  // as the stretches its drawing call takes.
  device::TextStyle byte_style;
  device::TextStyle line_style;
  std::vector<StyleChange> line_styles;
  std::vector<device::StyleRun> line_runs;
  HexDumpPlan hex;  // the pages of the current file's hex dump
  // Where the run's window effects and settings come from.
  PrintHost* host;
  const PrintSettings* settings;
  PresentClock present_time;  // the time the page headers print
  MessageSink* sink;          // where the run's messages go
};

// Bytes of the line buffer: a character takes at most 4 bytes per column
// it fills, and marks, which take no column, get as much again.
inline std::int32_t LineBufferBytes(std::int32_t columns) {
  return 8 * columns;
}

// Records the bytes placed on the output line behind its last character
// recorded, all ASCII, as a cell each; gives the cells recorded.
inline std::int32_t RecordLineCells(PrintJob& job) {
  const std::int32_t ascii = job.line_bytes - job.line_cell_bytes;
  std::memset(job.line_cells.data() + job.line_cell_count, 1, static_cast<std::size_t>(ascii));
  job.line_cell_count += ascii;
  job.line_cell_bytes = job.line_bytes;
  return job.line_cell_count;
}

// A text listing decodes the file as UTF-8 (else each byte from 127 on
// shows as '[XX]').
inline bool DecodesUtf8(const PrintJob& job) {
  return job.settings->options.utf8 != 0;
}

// The file is highlighted: its lines are lexed and styled.
inline bool Highlights(const PrintJob& job) {
  return job.highlight.language != Language::none;
}

// The bytes placed are looked up for their style: a highlighted file being
// drawn (a formatting pass only lexes, for the state of each line).
inline bool StylesBytes(const PrintJob& job) {
  return Highlights(job) && !job.formatting_pass;
}

// The printer's order of pages and files for this job.
inline bool ReverseOrder(const PrintJob& job) {
  return job.settings->current_printer.reverse_order != 0;
}

}  // namespace lw
