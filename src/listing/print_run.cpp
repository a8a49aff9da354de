/*
 * Prints the entries of the selection list, one document after another. PrintSelection settles
 * printer and font, creates the device and a single PrintJob, and hands the job to PrintFiles,
 * which takes each entry through PrepareFile, the passes and CloseSource. The job is reused from
 * file to file: its font, geometry and buffers are made once, while the source, names, attributes
 * and header lines are renewed by PrepareFile. The job's cancelled and failed flags end the loop,
 * and PassOutcome turns them and the reader's state into the entry's result.
 */
#include "listing/print_run.h"

#include <memory>

#include "common/local_heap.h"
#include "common/report_message.h"
#include "common/shorten_path.h"
#include "common/type_key.h"
#include "listing/line_highlight.h"
#include "listing/page_layout.h"
#include "listing/print_job.h"
#include "listing/print_passes.h"
#include "listing/progress.h"
#include "listing/source_reader.h"
#include "platform/device/driver_registry.h"
#include "platform/resources/string_table.h"
#include "printer/printing_font.h"

namespace lw {
namespace {

// The built-in name stands in when the string table has none.
std::string ProductName() {
  return LoadString(kMsgProductName).value_or("Listwright");
}

std::string OnOff(std::int16_t flag) {
  return LoadString(flag ? kMsgOn : kMsgOff).value_or("");
}

// The arguments must keep the order of the placeholders in the loaded text: three switches, then
// tab size, lines and columns.
std::string StatusText(const PrintJob& job) {
  const ListingAttributes& a = job.attributes;
  return FormatMessageText(LoadString(kMsgAttributesSummary).value_or(""), OnOff(a.line_numbers),
                           OnOff(a.page_headers), OnOff(a.line_wrap), a.tab_size,
                           job.lines_per_page, job.columns);
}

// Fixes the end of a hex dump: the file's last byte, or an end address of
// the file's own range when that lies inside the file.
int SetHexDumpEnd(PrintJob& job) {
  const ListingAttributes& a = job.attributes;
  // An end address of -1 leaves the end open, and the dump then runs to the file's last byte.
  if (HasAddressRange(a) && a.end_address != -1) {
    // The end address is inclusive: a file of 100 bytes takes 99 at most, and 100 is refused.
    if (a.end_address >= job.file_size) {
      MessageBeep(*job.sink);
      ReportMessage(*job.sink, nullptr, kMsgDumpEndPastFile, nullptr,
                    TaskModal(MessageIcon::kError));
      return 0;
    }
    job.dump_end = a.end_address;
    return 1;
  }
  job.dump_end = job.file_size - 1;
  return 1;
}

// What the passes left of a file that was readied.
FileOutcome PassOutcome(const PrintJob& job) {
  // The printer flags come first: with either set the document was dropped, so how far the reader
  // got no longer matters.
  if (job.cancelled) return FileOutcome::kCancelled;
  if (job.failed) return FileOutcome::kFailed;
  if (SourceReadFailed(job.reader)) return FileOutcome::kCutShort;
  if (SourceShrank(job.reader)) return FileOutcome::kShrank;
  return FileOutcome::kPrinted;
}

}  // namespace

// With 80 columns the line buffer takes 640 bytes and the header block 162, its second line
// starting at byte 81. Gives 1 only when both blocks exist.
int AllocWorkBuffers(PrintJob& job, MessageSink& sink, LocalHeap& heap) {
  const std::size_t line = static_cast<std::size_t>(job.columns) + 1;
  job.line_block = AllocLocal(sink, heap, static_cast<std::size_t>(LineBufferBytes(job.columns)));
  if (!job.line_block) return 0;
  job.header_block = AllocLocal(sink, heap, 2 * line);
  if (!job.header_block) {
    // Freed at once, so that a failure leaves neither block allocated.
    FreeLocal(job.line_block);
    return 0;
  }
  job.line_buffer = reinterpret_cast<char*>(job.line_block.get());
  job.header_line1 = reinterpret_cast<char*>(job.header_block.get());
  job.header_line2 = job.header_line1 + line;
  // line_cells needs its full size, because RecordLineCells writes through data(); the containers
  // below only get their room reserved.
  job.line_cells.resize(static_cast<std::size_t>(LineBufferBytes(job.columns)));
  job.line_styles.reserve(static_cast<std::size_t>(LineBufferBytes(job.columns)));
  job.line_runs.reserve(static_cast<std::size_t>(LineBufferBytes(job.columns)));
  job.header_text.reserve(static_cast<std::size_t>(LineBufferBytes(job.columns)));
  return 1;
}

// The order is fixed: the geometry depends on the font selected into the device, and the buffers
// are sized by the columns the geometry gives. Each failing step reports its own message and gives
// 0.
int ReadyFontAndBuffers(PrintJob& job, MessageSink& sink, LocalHeap& heap) {
  if (!job.dc->SelectFont(job.font)) {
    ReportMessage(sink, nullptr, kMsgFontNotAvailable, nullptr,
                  TaskModal(MessageIcon::kInformation));
    return 0;
  }
  if (!ComputePageGeometry(job)) {
    ReportMessage(sink, nullptr, kMsgFontTooLarge, nullptr, TaskModal(MessageIcon::kInformation));
    return 0;
  }
  if (!AllocWorkBuffers(job, sink, heap)) {
    ReportMessage(sink, nullptr, kMsgNoWorkBuffer, nullptr, TaskModal(MessageIcon::kError));
    return 0;
  }
  return 1;
}

void FreeWorkBuffers(PrintJob& job) {
  // These point into the two blocks, so they are cleared along with them.
  job.line_buffer = job.header_line1 = job.header_line2 = nullptr;
  FreeLocal(job.line_block);
  FreeLocal(job.header_block);
}

int ChooseAttributes(PrintJob& job, const PrintServices& services, int index,
                     const std::string& type_key) {
  std::uint32_t tag = services.selection.GetOverrideTag(index);
  // A tag whose upper 16 bits are zero means no override, and the file type decides. Otherwise the
  // lower 16 bits pick the override: 0x00010005 asks for number 5, while 0x00000005 goes by type.
  if ((tag >> 16) == 0) {
    services.attributes.LookupTypeAttributes(type_key, job.attributes);
  } else {
    services.attributes.GetFileOverride(static_cast<std::uint16_t>(tag & 0xFFFF), job.attributes);
  }
  return ApplyRange(job);
}

// Gives 1 with the source left open for the caller to close; on 0 nothing is left open.
int PrepareFile(PrintJob& job, const PrintServices& services, int index) {
  job.file_size = OpenSource(job.reader, job.full_path);
  if (job.file_size == -1) return 0;
  // The display name replaces the path only after the file is opened, since opening needs the real
  // one. The short path, the type key and the messages below then go by the name shown.
  if (std::string shown; services.selection.GetDisplayName(index, shown)) job.full_path = shown;
  if (job.file_size == 0) {
    CloseSource(job.reader);
    MessageBeep(services.sink);
    ReportMessage(services.sink, nullptr, kMsgFileEmpty, nullptr,
                  TaskModal(MessageIcon::kInformation), NameArg{job.full_path});
    return 0;
  }
  ShortenPath(job.full_path, job.short_path, job.file_name);
  if (job.progress_dialog) {
    services.host.ShowProgress({ProgressEvent::Kind::kFileStarted, job.short_path});
  }
  if (!ChooseAttributes(job, services, index, FileTypeKey(job.full_path))) {
    CloseSource(job.reader);
    return 0;
  }
  SetUpHighlight(job, services.syntax);
  // Needs both the file size and the chosen attributes, so it comes after them.
  if (IsHexDump(job.attributes) && !SetHexDumpEnd(job)) {
    CloseSource(job.reader);
    return 0;
  }
  if (job.progress_dialog) {
    services.host.ShowProgress({ProgressEvent::Kind::kFileAttributes, StatusText(job)});
  }
  services.host.SetMainTitle(FormatMessageText("%s - %s", ProductName(), job.file_name));
  BuildHeaderLines(job);
  return 1;
}

void PrintFiles(PrintJob& job, const PrintServices& services, PrintOutcome& outcome) {
  const bool reverse = ReverseOrder(job);
  job.cancelled = 0;
  job.dc->SetAbortProc(MakeAbortProc(job));
  job.dc->SetAbortProcWhileWaiting(services.host.PumpsWhileWaiting());
  job.progress_dialog =
      static_cast<std::int16_t>(services.host.CreateProgressWindow([&job] { CancelPrint(job); }));
  if (job.progress_dialog) {
    const PrinterRecord& printer = services.settings.current_printer;
    services.host.ShowProgress(
        {ProgressEvent::Kind::kPrinter,
         FormatMessageText("%s on %s", printer.device_name, printer.port_name)});
  }

  // The count is fixed here, because clear_after shortens the list while the loop runs.
  const int n = services.selection.Count();
  outcome.files.assign(static_cast<std::size_t>(n), FileOutcome::kNotReached);
  int index = reverse ? n - 1 : 0;
  for (int done = 0; done < n; ++done) {
    // A Cancel can come while a skipped file's message is up, too.
    if (job.cancelled) break;
    // Each turn takes the next entry of the list as it was at the start,
    // whether or not dealt-with entries leave it.
    FileOutcome& file = outcome.files[static_cast<std::size_t>(reverse ? n - 1 - done : done)];
    if (!services.selection.GetText(index, job.full_path)) {
      ReportMessage(services.sink, nullptr, kMsgCannotReadListName, nullptr,
                    TaskModal(MessageIcon::kInformation), index);
      file = FileOutcome::kFailed;
      break;
    }
    // Stands when PrepareFile refuses the entry; otherwise PassOutcome replaces it.
    file = FileOutcome::kSkipped;
    if (PrepareFile(job, services, index)) {
      job.page_number = 1;
      // The formatting pass of a text file leaves page_number at the last page, where reverse
      // printing starts counting down. If it is cancelled or fails, nothing is printed.
      if (!reverse || FormattingPass(job)) PrintingPass(job);
      file = PassOutcome(job);
      CloseSource(job.reader);
      // Leaves before the removal below, so a cancelled or failed entry stays in the list.
      if (job.cancelled || job.failed) break;
    }
    // Skipped entries are removed too. With three entries, forward order stays at index 0 because
    // the next one moves up, while reverse order takes 2, 1, 0. Without removal, forward order
    // takes 0, 1, 2.
    if (services.settings.options.clear_after) {
      services.selection.RemoveEntry(index);
      if (reverse) --index;
    } else {
      index += reverse ? -1 : 1;
    }
  }

  // What the printer delivered is made durable before the run says that it
  // printed; when that fails, nothing delivered counts as printed.
  if (!job.dc->FinishRun()) {
    ReportMessageWithReason(services.sink, job.dc->failure_reason(), nullptr, kMsgPrintFailed,
                            nullptr, TaskModal(MessageIcon::kWarning));
    for (FileOutcome& file : outcome.files) {
      if (file == FileOutcome::kPrinted || file == FileOutcome::kCutShort ||
          file == FileOutcome::kShrank) {
        file = FileOutcome::kFailed;
      }
    }
  }
  if (!job.cancelled && job.progress_dialog) services.host.DestroyProgressWindow();
  // The procedure was made for this job, so it is taken off before PrintSelection releases the
  // job's buffers.
  job.dc->SetAbortProc(nullptr);
}

PrintOutcome PrintSelection(const PrintServices& services) {
  PrintOutcome outcome;
  // Filled before anything can fail, so that an early return still gives one result per entry.
  outcome.files.assign(static_cast<std::size_t>(services.selection.Count()),
                       FileOutcome::kNotReached);
  PrintSettings& settings = services.settings;
  services.selection.ClearHighlight();
  if (!HasPrinter(settings.current_printer)) services.printer.RunPrinterSetup(settings);
  services.printer.GetPrintableArea(settings);

  std::unique_ptr<PrintJob> job = AllocLocalObject<PrintJob>(services.sink, services.heap);
  if (!job) return outcome;
  job->host = &services.host;
  job->settings = &settings;
  job->present_time = services.clock;
  job->reader.opener = services.open_source;
  job->sink = &services.sink;
  job->reader.sink = &services.sink;

  const PrinterRecord& printer = settings.current_printer;
  // A copy, so that adding the page order for the driver does not alter the stored options.
  device::JobOptions job_options = settings.job;
  job_options.reverse_order = printer.reverse_order != 0;
  // Declared after the job, so it is destroyed first; the job only points to it.
  std::unique_ptr<device::DeviceContext> dc = device::CreateDC(
      services.drivers, printer.driver_name, printer.device_name, printer.port_name, job_options);
  if (!dc) {
    ReportMessage(services.sink, nullptr, kMsgNoPrinterDC, nullptr,
                  MessageStyle{MessageIcon::kError});
    return outcome;
  }
  job->dc = dc.get();
  dc->SetMapMode(device::MM_TWIPS);
  if (!settings.font.font_checked) services.printer.CheckPrinterFont(settings, *dc);
  if (settings.font.font_face.empty()) services.printer.RunFontDialog(settings);
  // Without a font face there is nothing to lay out with, and the run ends with started still 0.
  if (settings.font.font_face.empty()) return outcome;

  job->font = PrintingFont(settings.font);
  if (!ReadyFontAndBuffers(*job, services.sink, services.heap)) return outcome;

  // Comes after the last early return, so no failure above can leave the main window disabled.
  services.host.DisableMainWindow();
  outcome.started = 1;
  PrintFiles(*job, services, outcome);
  FreeWorkBuffers(*job);
  services.host.SetMainTitle(ProductName());
  services.host.EnableMainWindow();
  return outcome;
}

}  // namespace lw
