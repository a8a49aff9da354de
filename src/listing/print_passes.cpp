#include "listing/print_passes.h"

#include "common/report_message.h"
#include "listing/formatter.h"
#include "listing/line_highlight.h"
#include "listing/page_layout.h"
#include "listing/pass_abort.h"
#include "listing/print_host.h"
#include "listing/print_job.h"
#include "listing/source_reader.h"

namespace lw {
namespace {

void StartPass(PrintJob& job) {
  ResetLine(job);
  job.progress_countdown = 10;
  job.last_percent = 0;
}

void ListFile(PrintJob& job) {
  try {
    if (IsHexDump(job.attributes)) {
      ListHexDump(job);
    } else {
      ListText(job);
    }
  } catch (const PassAbandoned&) {
  }
}

void DumpLines(PrintJob& job, std::int64_t address, std::int64_t bytes) {
  for (std::int64_t line = 0; line < (bytes + kHexBytesPerLine - 1) / kHexBytesPerLine; ++line) {
    HexDumpLine(job, address);
    address += kHexBytesPerLine;
  }
}

// "Print failed", with the printer's reason where it gave one, so that a
// front end with room for it can say why.
void ReportPrintFailed(const PrintJob& job) {
  ReportMessageWithReason(*job.sink, job.dc->failure_reason(), nullptr, kMsgPrintFailed, nullptr,
                          TaskModal(MessageIcon::kWarning));
}

}  // namespace

void PrintingPass(PrintJob& job) {
  job.failed = 0;
  job.page_open = 0;
  job.document_name = FormatMessageText("MOX - %s", job.short_path);
  // A PDF file or outline entry is named after the file's full path (the
  // name the page header shows when it fits).
  job.dc->SetDocumentTitle(job.full_path);
  // A document that cannot be started, or whose pages or end the printer
  // refuses, is reported: the run stops, and the user must know why.
  if (job.dc->StartDoc(job.document_name) < 0) {
    job.failed = 1;
    ReportPrintFailed(job);
    return;
  }
  StartPass(job);
  job.dc->SelectFont(job.font);
  job.dc->SetMapMode(device::MM_TWIPS);
  ListFile(job);
  if (!job.failed && !job.cancelled && job.page_open && job.dc->NewFrame() < 0) job.failed = 1;
  if (!job.failed && !job.cancelled && job.dc->EndDoc() < 0) job.failed = 1;
  if (!job.failed && !job.cancelled && job.progress_dialog) {
    job.host->ShowProgress({ProgressEvent::Kind::kDelivered, job.dc->delivered_to()});
  }
  // An abandoned document is dropped, so the driver leaves nothing of it. A
  // Cancel is the user's own doing and shows nothing.
  if (job.failed || job.cancelled) {
    if (!job.cancelled) ReportPrintFailed(job);
    job.dc->AbortDoc();
  }
}

int FormattingPass(PrintJob& job) {
  StartPass(job);
  job.formatting_pass = 1;
  job.page_open = 0;
  ListFile(job);
  job.formatting_pass = 0;
  return !job.cancelled && !job.failed;
}

void ListText(PrintJob& job) {
  job.bytes_done = 0;
  job.bytes_total = job.file_size;
  job.page_start = SourcePosition(job.reader);
  if (job.formatting_pass || !ReverseOrder(job)) {
    ListTextFile(job);
    if (job.formatting_pass) {
      if (job.page_open) {
        PageRecord& page = job.pages[job.page_number];
        page.length = SourcePosition(job.reader) - page.start;
      } else {
        --job.page_number;
      }
    }
    return;
  }
  PrintTextReverse(job);
}

void PrintTextPage(PrintJob& job) {
  const PageRecord page = job.pages[job.page_number];
  if (Highlights(job)) {
    // The page's first line is lexed whole, from the state it began in.
    if (!StartHighlightedPage(job, page.line_start, page.lexer_state, page.start)) AbandonPass();
  } else if (!SeekSource(job.reader, page.start)) {
    AbandonPass();
  }
  job.next_line_number = page.first_line;
  job.continuation = page.continues;
  // The page's bytes are formatted as forward order formatted them; one
  // that a wrap puts back, and a character of several bytes, count by
  // where the reader stands. The page ends where forward order ended it,
  // between characters.
  const std::int64_t end = page.start + page.length;
  for (std::int64_t n = end - SourcePosition(job.reader); n > 0;
       n = end - SourcePosition(job.reader)) {
    if (PlaceTextRun(job, n) == n || !FormatNextByte(job)) break;
  }
  if (job.line_length > 0) EmitLine(job);
}

void PrintTextReverse(PrintJob& job) {
  if (job.page_number <= 0) return;
  for (;;) {
    PrintTextPage(job);
    // The first page stays open for PrintingPass to end; one that a form
    // feed ended with nothing on it is ended here, as in forward order.
    if (job.page_number == 1 && job.page_open) return;
    EndPage(job);
    if (job.page_number == 0) return;
  }
}

void ListHexDump(PrintJob& job) {
  const ListingAttributes& a = job.attributes;
  HexDumpPlan& hex = job.hex;
  hex.hex_page_capacity = a.page_headers ? job.hex_page_bytes_headed : job.hex_page_bytes;
  hex.first_byte = HasAddressRange(a) ? a.start_address : 0;
  job.bytes_total = job.dump_end - hex.first_byte + 1;
  hex.hex_page_count = (job.bytes_total + hex.hex_page_capacity - 1) / hex.hex_page_capacity;
  hex.hex_last_page_bytes = job.bytes_total - (hex.hex_page_count - 1) * hex.hex_page_capacity;
  if (job.formatting_pass) {
    BuildHexPageTable(job);
  } else if (ReverseOrder(job)) {
    PrintHexReverse(job);
  } else {
    PrintHexForward(job);
  }
}

void BuildHexPageTable(PrintJob& job) {
  const HexDumpPlan& hex = job.hex;
  std::int64_t left = job.bytes_total;
  for (std::int64_t i = 1; i <= hex.hex_page_count; ++i) {
    std::int64_t m = std::min(hex.hex_page_capacity, left);
    RecordPage(job, static_cast<std::int32_t>(i), hex.first_byte + (i - 1) * hex.hex_page_capacity,
               0, m, 0);
    left -= m;
  }
}

void PrintHexForward(PrintJob& job) {
  const HexDumpPlan& hex = job.hex;
  SeekSource(job.reader, hex.first_byte);
  std::int64_t address = hex.first_byte;
  job.bytes_done = 0;
  job.page_number = 1;
  for (std::int64_t i = 1; i <= hex.hex_page_count; ++i) {
    std::int64_t b = i == hex.hex_page_count ? hex.hex_last_page_bytes : hex.hex_page_capacity;
    DumpLines(job, address, b);
    address += (b + kHexBytesPerLine - 1) / kHexBytesPerLine * kHexBytesPerLine;
  }
}

void PrintHexReverse(PrintJob& job) {
  job.bytes_done = 0;
  job.page_number = static_cast<std::int32_t>(job.hex.hex_page_count);
  for (std::int64_t p = job.hex.hex_page_count; p >= 1; --p) {
    PrintHexPage(job, p);
    if (p != 1) EndPage(job);
  }
}

void PrintHexPage(PrintJob& job, std::int64_t page_number) {
  const PageRecord page = job.pages[page_number];
  SeekSource(job.reader, page.start);
  DumpLines(job, page.start, page.length);
}

}  // namespace lw
