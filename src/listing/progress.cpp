/*
 * Turns the job's counters into progress texts and carries a Cancel back into the run. Both kinds
 * of text go out through Show. CancelPrint only sets flags in the job; the abort procedure and
 * PumpFormattingPass read job.cancelled after pumping messages, and that is where the pass ends.
 */
#include "listing/progress.h"

#include "common/report_message.h"
#include "listing/pass_abort.h"
#include "listing/print_host.h"
#include "listing/print_job.h"

namespace lw {
namespace {

constexpr std::int16_t kProgressInterval = 10;

// Shows a step of the progress while the window exists; otherwise reports
// `missing`, once per run (a box per page would mean thousands of them),
// and the listing goes on.
void Show(PrintJob& job, const ProgressEvent& event, const char* missing) {
  if (job.progress_dialog) {
    job.host->ShowProgress(event);
  } else if (!job.null_handle_reported) {
    job.null_handle_reported = 1;
    ReportMessage(*job.sink, missing, kNoMessageId, nullptr, TaskModal(MessageIcon::kInformation));
  }
}

}  // namespace

void UpdateProgress(PrintJob& job) {
  // The countdown must be above zero on entry: starting from 0 it would go to -1 and miss the
  // test.
  if (--job.progress_countdown != 0) return;
  if (HasLineRange(job.attributes)) {
    Show(job,
         {ProgressEvent::Kind::kLine, FormatMessageText("Line %d", job.next_line_number),
          job.next_line_number},
         "Null handle for line number");
  } else {
    // Multiplying first keeps the integer division from giving 0: 512 of 2048 bytes gives 25. An
    // empty total counts as 0 percent.
    std::int64_t percent = job.bytes_total > 0 ? job.bytes_done * 100 / job.bytes_total : 0;
    if (percent != job.last_percent) {
      Show(job, {ProgressEvent::Kind::kPercent, FormatMessageText("%d%%", percent), percent},
           "Null handle for percentage");
      job.last_percent = static_cast<std::int16_t>(percent);
    }
  }
  job.progress_countdown = kProgressInterval;
}

void ShowPageText(PrintJob& job) {
  const char* format = job.formatting_pass ? "Formatting page %d" : "Printing page %d";
  Show(job,
       {ProgressEvent::Kind::kPage, FormatMessageText(format, job.page_number), job.page_number},
       "Null handle for page number");
}

device::AbortProc MakeAbortProc(PrintJob& job) {
  // The job is captured by reference, so it must outlive the returned procedure.
  return [&job](int) {
    if (!job.cancelled) job.host->PumpMessages();
    // Read again because pumping may have set it.
    return job.cancelled ? 0 : 1;
  };
}

void CancelPrint(PrintJob& job) {
  job.cancelled = 1;
  job.progress_dialog = 0;
}

void PumpFormattingPass(PrintJob& job) {
  job.host->PumpProgressMessage();
  if (job.cancelled) AbandonPass();
}

}  // namespace lw
