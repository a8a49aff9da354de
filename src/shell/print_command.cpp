#include "shell/print_command.h"

#include <optional>

#include "browser/selection_list_source.h"
#include "common/report_message.h"
#include "listing/print_run.h"
#include "listing/table_attributes.h"
#include "platform/device/cups/cups_queue.h"
#include "shell/desktop_print_host.h"
#include "shell/desktop_printer_services.h"
#include "shell/output_folder.h"
#include "shell/print_wait.h"

namespace lw {
namespace {

// One entry of a selection, as a list of its own.
class OneEntry final : public SelectionSource {
 public:
  OneEntry(SelectionSource& list, int entry) : list_(list), entry_(entry) {}
  void ClearHighlight() override { list_.ClearHighlight(); }
  int Count() const override { return removed_ ? 0 : 1; }
  int GetText(int index, std::string& text) const override {
    return index == 0 && !removed_ ? list_.GetText(entry_, text) : 0;
  }
  std::uint32_t GetOverrideTag(int) const override { return list_.GetOverrideTag(entry_); }
  void RemoveEntry(int) override {
    list_.RemoveEntry(entry_);
    removed_ = true;
  }

 private:
  SelectionSource& list_;
  int entry_;
  bool removed_ = false;
};

// A CUPS printer that was removed from the server since it was chosen is
// named, and the user sent to Printer Setup; the run would only fail to
// open it.
bool PrinterGone(const PrinterRecord& printer, MessageSink& sink) {
  if (printer.driver_name != "CUPS" || printer.device_name.empty()) return false;
  if (!device::cups::QueueGoneFromServer(printer.device_name)) return false;
  MessageBeep(sink);
  ReportMessage(sink, nullptr, kMsgPrinterGone, nullptr, TaskModal(MessageIcon::kWarning),
                printer.device_name);
  return true;
}

// The run over the whole list, or over entry `entry` alone.
void PrintFrom(ui::Window& main, ProgramContext& context, std::optional<int> entry) {
  if (PrinterGone(context.print_settings.current_printer, context.sink)) return;
  PrintWait wait;
  DesktopPrintHost host(main, wait, context.browser.filter);
  SelectionListSource list(main, context.sink, context.browser.selection, context.file_attributes);
  OneEntry one(list, entry.value_or(0));
  SelectionSource& selection = entry ? static_cast<SelectionSource&>(one) : list;
  DesktopPrinterServices printer(main, wait, context.sink, context.drivers, context.device_faces,
                                 context.files);
  TableAttributes attributes(context.type_attributes, context.file_attributes);
  const PrintOutcome outcome =
      PrintSelection({host, selection, printer, attributes, context.print_settings, context.heap,
                      context.sink, context.drivers, SystemTime, context.open_source});
  // The run may have chosen the printer (Printer Setup when there was none).
  const PrinterRecord& used = context.print_settings.current_printer;
  EnableOutputFolderItem(main, used);
  ShowDeliveredTitle(main, used, outcome, context.files);
}

}  // namespace

void PrintFromMainWindow(ui::Window& main, ProgramContext& context) {
  PrintFrom(main, context, std::nullopt);
}

void PrintEntryFromMainWindow(ui::Window& main, ProgramContext& context, int entry) {
  PrintFrom(main, context, entry);
}

}  // namespace lw
