#include "listing/preview_document.h"

#include "common/local_heap.h"
#include "common/report_message.h"
#include "listing/page_layout.h"
#include "listing/pass_abort.h"
#include "listing/print_job.h"
#include "listing/print_passes.h"
#include "listing/source_reader.h"
#include "platform/device/driver_registry.h"
#include "printer/printing_font.h"

namespace lw {

PreviewDocument::PreviewDocument() = default;

PreviewDocument::~PreviewDocument() {
  if (!job_) return;
  CloseSource(job_->reader);
  FreeWorkBuffers(*job_);
}

std::unique_ptr<PreviewDocument> PreviewDocument::Open(const PrintServices& services, int index) {
  PrintSettings& settings = services.settings;
  if (!HasPrinter(settings.current_printer)) services.printer.RunPrinterSetup(settings);
  if (!HasPrinter(settings.current_printer)) return nullptr;
  services.printer.GetPrintableArea(settings);

  std::unique_ptr<PreviewDocument> document(new PreviewDocument());
  const PrinterRecord& printer = settings.current_printer;
  std::unique_ptr<device::DeviceContext> ic =
      device::CreateIC(printer.driver_name, printer.device_name, printer.port_name);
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

  document->settings_ = settings;
  document->reverse_ = settings.current_printer.reverse_order != 0;
  // Every page is drawn alone from its record, as reverse order draws them.
  document->settings_.current_printer.reverse_order = 1;

  document->job_ = AllocLocalObject<PrintJob>(services.sink, services.heap);
  if (!document->job_) return nullptr;
  PrintJob& job = *document->job_;
  job.host = &document->host_;
  job.settings = &document->settings_;
  job.dc = &dc;
  job.reader.opener = services.open_source;
  job.sink = &services.sink;
  job.reader.sink = &services.sink;
  // There is no progress window, and none is missed.
  job.null_handle_reported = 1;
  job.font = PrintingFont(settings.font);
  if (!dc.SelectFont(job.font)) {
    ReportMessage(services.sink, nullptr, kMsgFontNotAvailable, nullptr,
                  TaskModal(MessageIcon::kInformation));
    return nullptr;
  }
  if (!ComputePageGeometry(job)) {
    ReportMessage(services.sink, nullptr, kMsgFontTooLarge, nullptr,
                  TaskModal(MessageIcon::kInformation));
    return nullptr;
  }
  if (!AllocWorkBuffers(job, services.sink, services.heap)) {
    ReportMessage(services.sink, nullptr, kMsgNoWorkBuffer, nullptr,
                  TaskModal(MessageIcon::kError));
    return nullptr;
  }
  device::Point size{dc.GetDeviceCaps(device::HORZRES), dc.GetDeviceCaps(device::VERTRES)};
  dc.DPtoLP(std::span<device::Point>(&size, 1));
  document->page_width_ = size.x;
  document->page_height_ = size.y < 0 ? -size.y : size.y;

  if (!services.selection.GetText(index, job.full_path)) {
    ReportMessage(services.sink, nullptr, kMsgCannotReadListName, nullptr,
                  TaskModal(MessageIcon::kInformation), index);
    return nullptr;
  }
  const PrintServices quiet{.host = document->host_,
                            .selection = services.selection,
                            .printer = services.printer,
                            .attributes = services.attributes,
                            .settings = document->settings_,
                            .heap = services.heap,
                            .sink = services.sink,
                            .syntax = services.syntax};
  if (!PrepareFile(job, quiet, index)) {
    return nullptr;
  }
  job.page_number = 1;
  job.cancelled = 0;
  if (!FormattingPass(job)) return nullptr;
  document->page_count_ =
      static_cast<int>(IsHexDump(job.attributes) ? job.hex.hex_page_count : job.page_number);
  return document;
}

const std::string& PreviewDocument::file_name() const {
  return job_->file_name;
}

int PreviewDocument::PrintedNumber(int n) const {
  return reverse_ ? page_count_ + 1 - n : n;
}

const device::PreviewPage& PreviewDocument::Page(int n) {
  if (n == shown_) return dc_->page();
  dc_->ClearPages();
  shown_ = 0;
  if (n < 1 || n > page_count_) return dc_->page();
  PrintJob& job = *job_;
  job.cancelled = job.failed = 0;
  job.page_open = 0;
  job.page_number = PrintedNumber(n);
  job.bytes_done = 0;
  job.bytes_total = job.file_size;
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
    dc_->ClearPages();
    return dc_->page();
  }
  shown_ = n;
  return dc_->page();
}

}  // namespace lw
