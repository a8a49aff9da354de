/*
 * Lays out one selection entry for viewing and draws its pages singly into a preview device. Open
 * copies the settings and prepares a job that draws; a hex dump gets its page table at once, while
 * a text file gets a second job, run by a BackgroundLayout. Update, WaitForPage and FinishLayout
 * bring the layout's progress into page_count_ and laid_out_ through Take. HasPage, PrintedNumber
 * and Page go by those two members, so a page finished in the background can be drawn only after
 * one of these calls.
 */
#include "listing/preview_document.h"

#include "common/local_heap.h"
#include "common/report_message.h"
#include "listing/background_layout.h"
#include "listing/page_layout.h"
#include "listing/pass_abort.h"
#include "listing/print_job.h"
#include "listing/print_passes.h"
#include "listing/source_reader.h"
#include "platform/device/driver_registry.h"
#include "printer/printing_font.h"

namespace lw {

// Defined here because the header only declares PrintJob and BackgroundLayout, and the unique_ptr
// members need the whole types.
PreviewDocument::PreviewDocument() = default;

PreviewDocument::~PreviewDocument() {
  // The layout's thread ends before the device and settings it shares go.
  layout_.reset();
  // Open can give up before a job exists; the half-built document then ends here with job_ null.
  if (!job_) return;
  CloseSource(job_->reader);
  FreeWorkBuffers(*job_);
}

std::unique_ptr<PrintJob> PreviewDocument::PrepareJob(const PrintServices& services, int index) {
  std::unique_ptr<PrintJob> job = AllocLocalObject<PrintJob>(services.sink, services.heap);
  if (!job) return nullptr;
  // The job keeps plain pointers into this document (host_, settings_, dc_), so it must not
  // outlive it.
  job->host = &host_;
  job->settings = &settings_;
  job->dc = dc_.get();
  job->reader.opener = services.open_source;
  job->sink = &services.sink;
  job->reader.sink = &services.sink;
  job->present_time = services.clock;
  // There is no progress window, and none is missed.
  job->null_handle_reported = 1;
  job->font = PrintingFont(settings_.font);
  // A failure here leaves no work buffers behind; each later failure has to free them itself.
  if (!ReadyFontAndBuffers(*job, services.sink, services.heap)) return nullptr;
  if (!services.selection.GetText(index, job->full_path)) {
    ReportMessage(services.sink, nullptr, kMsgCannotReadListName, nullptr,
                  TaskModal(MessageIcon::kInformation), index);
    FreeWorkBuffers(*job);
    return nullptr;
  }
  // The same services, but with the document's silent host and its own settings copy, so the title
  // and progress that PrepareFile sends do not reach the real main window.
  const PrintServices quiet{.host = host_,
                            .selection = services.selection,
                            .printer = services.printer,
                            .attributes = services.attributes,
                            .settings = settings_,
                            .heap = services.heap,
                            .sink = services.sink,
                            .drivers = services.drivers,
                            .clock = services.clock,
                            .open_source = services.open_source,
                            .syntax = services.syntax};
  if (!PrepareFile(*job, quiet, index)) {
    FreeWorkBuffers(*job);
    return nullptr;
  }
  // FormattingPass does not set the starting page itself, so it is set here, as PrintFiles does
  // before its passes.
  job->page_number = 1;
  job->cancelled = 0;
  return job;
}

std::unique_ptr<PreviewDocument> PreviewDocument::Open(
    const PrintServices& services, int index, std::function<void(std::int32_t)> page_laid_out) {
  PrintSettings& settings = services.settings;
  if (!HasPrinter(settings.current_printer)) services.printer.RunPrinterSetup(settings);
  // Checked again, because the setup may end with no printer chosen.
  if (!HasPrinter(settings.current_printer)) return nullptr;
  services.printer.GetPrintableArea(settings);

  std::unique_ptr<PreviewDocument> document(new PreviewDocument());
  const PrinterRecord& printer = settings.current_printer;
  std::unique_ptr<device::DeviceContext> ic = device::CreateIC(
      services.drivers, printer.driver_name, printer.device_name, printer.port_name);
  if (!ic) {
    ReportMessage(services.sink, nullptr, kMsgNoPrinterDC, nullptr,
                  MessageStyle{MessageIcon::kError});
    return nullptr;
  }
  document->dc_ = std::make_unique<device::PreviewContext>(std::move(ic));
  device::PreviewContext& dc = *document->dc_;
  dc.SetMapMode(device::MM_TWIPS);
  if (!settings.font.font_checked) services.printer.CheckPrinterFont(settings, dc);
  if (settings.font.font_face.empty()) services.printer.RunFontDialog(settings);
  if (settings.font.font_face.empty()) return nullptr;

  // Copied only now: the setup, the printable area and the font steps above work on the services'
  // settings, and an earlier copy would miss their results.
  document->settings_ = settings;
  document->reverse_ = settings.current_printer.reverse_order != 0;
  // Every page is drawn alone from its record, as reverse order draws them.
  document->settings_.current_printer.reverse_order = 1;
  document->sheet_ = dc.sheet();

  document->job_ = document->PrepareJob(services, index);
  if (!document->job_) return nullptr;
  PrintJob& job = *document->job_;
  if (IsHexDump(job.attributes)) {
    // A hex dump's pages follow from arithmetic: its table is made at once.
    if (!FormattingPass(job)) return nullptr;
    document->Take(static_cast<int>(job.hex.hex_page_count), true, false, false);
    return document;
  }
  // A text file's pages are known only once laid out: a second job of its
  // own lays it out in the background while this one draws.
  std::unique_ptr<PrintJob> layout = document->PrepareJob(services, index);
  if (!layout) return nullptr;
  document->layout_ =
      std::make_unique<BackgroundLayout>(std::move(layout), std::move(page_laid_out));
  return document;
}

// The one place where page_count_ and laid_out_ change. A repeated state returns false at once, so
// callers may poll freely.
bool PreviewDocument::Take(int pages, bool done, bool read_failed, bool shrank) {
  if (pages == page_count_ && done == laid_out_) return false;
  page_count_ = pages;
  laid_out_ = done;
  // What the layout could not read is said once, as printing says it, unless
  // drawing a page has said so already.
  if (done && (read_failed || shrank) && !job_->reader.read_reported) {
    job_->reader.read_reported = 1;
    // When both flags are set, the read failure is the one named.
    ReportMessage(*job_->sink, nullptr, read_failed ? kMsgErrorReadingFile : kMsgFileShrank,
                  nullptr, TaskModal(MessageIcon::kWarning), NameArg{job_->reader.source_name});
  }
  return true;
}

bool PreviewDocument::Update() {
  if (!layout_ || laid_out_) return false;
  const BackgroundLayout::State state = layout_->state();
  return Take(state.pages, state.done, state.read_failed, state.shrank);
}

// With reverse order, preview page 1 is the file's last, so while 5 of 9 pages are laid out no
// preview page can be matched to a record. In forward order pages 1 to 5 can be drawn already.
bool PreviewDocument::HasPage(int n) const {
  if (n < 1) return false;
  if (laid_out_) return n <= page_count_;
  return !reverse_ && n <= page_count_;
}

bool PreviewDocument::WaitForPage(int n, std::chrono::milliseconds timeout) {
  if (!layout_ || laid_out_) return false;
  // With reverse order any page needs the whole file.
  const BackgroundLayout::State state =
      layout_->WaitFor(reverse_ ? INT32_MAX : n, std::chrono::steady_clock::now() + timeout);
  return Take(state.pages, state.done, state.read_failed, state.shrank);
}

void PreviewDocument::FinishLayout() {
  if (!layout_) return;
  BackgroundLayout::State state = layout_->state();
  // The hour only bounds a single wait; the loop goes on until the layout reports its end.
  while (!state.done) {
    state = layout_->WaitFor(INT32_MAX, std::chrono::steady_clock::now() + std::chrono::hours(1));
  }
  Take(state.pages, state.done, state.read_failed, state.shrank);
}

const std::string& PreviewDocument::file_name() const {
  return job_->file_name;
}

// With 9 pages in reverse order, preview page 1 gives 9 and page 9 gives 1. The result holds only
// once the layout is complete, since page_count_ still grows before that.
int PreviewDocument::PrintedNumber(int n) const {
  return reverse_ ? page_count_ + 1 - n : n;
}

const device::PreviewPage& PreviewDocument::Page(int n) {
  if (n == shown_) return dc_->page();
  dc_->ClearPages();
  // Stays 0 until the drawing succeeds, so a page that was unavailable or abandoned is tried again
  // at the next call.
  shown_ = 0;
  if (!HasPage(n)) return dc_->page();
  PrintJob& job = *job_;
  // An earlier drawing may have been abandoned midway; its flags and open page must not carry over
  // into this one.
  job.cancelled = job.failed = 0;
  job.page_open = 0;
  job.page_number = PrintedNumber(n);
  job.bytes_done = 0;
  job.bytes_total = job.file_size;
  if (layout_) {
    const auto at = static_cast<std::size_t>(job.page_number);
    // Entry k is page k, so page 7 needs a table of 8. Only the wanted record is fetched; a hex
    // dump has no layout and uses the table that Open built.
    if (job.pages.size() <= at) job.pages.resize(at + 1);
    job.pages[at] = layout_->record(job.page_number);
  }
  ResetLine(job);
  dc_->SelectFont(job.font);
  dc_->SetMapMode(device::MM_TWIPS);
  try {
    if (IsHexDump(job.attributes)) {
      PrintHexPage(job, job.page_number);
    } else {
      PrintTextPage(job);
    }
  } catch (const PassAbandoned&) {
    // AbandonPass throws from any depth, so part of the page may be drawn already; it is dropped
    // rather than shown as a whole page.
    dc_->ClearPages();
    return dc_->page();
  }
  shown_ = n;
  return dc_->page();
}

}  // namespace lw
