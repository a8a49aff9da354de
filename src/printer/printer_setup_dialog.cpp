/*
 * Lets the user pick the current printer, run its driver's set-up and set reverse order. init
 * fills the list, each item carrying an index into printers_.slots, and SelectedPrinter turns the
 * selection back into a record through that index. A selection change writes straight into the
 * caller's PrintSettings, while OK also writes the settings file. RunSetup rebuilds printers_, so
 * a record pointer taken before the rebuild must not be used after it.
 */
#include "printer/printer_setup_dialog.h"

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/settings_not_saved.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"
#include "printer/driver_setup.h"
#include "printer/printer_settings_writers.h"

namespace lw {
namespace {

// Compares identity only: reverse_order is left out, so a change of print order alone does not
// make it another printer.
bool SamePrinter(const PrinterRecord& a, const PrinterRecord& b) {
  return a.device_name == b.device_name && a.driver_name == b.driver_name &&
         a.port_name == b.port_name;
}

}  // namespace

// opened_with_ is a copy, taken before a selection can overwrite settings.current_printer, so that
// Cancel has something to compare with. The sink, drivers, settings and paths are held by
// reference and must outlive the procedure.
PrinterSetupProcedure::PrinterSetupProcedure(MessageSink& sink,
                                             const device::DriverRegistry& drivers,
                                             PrintSettings& settings, const SettingsFiles& paths)
    : sink_(sink),
      drivers_(drivers),
      settings_(settings),
      paths_(paths),
      opened_with_(settings.current_printer) {}

bool PrinterSetupProcedure::init(ui::Window& dialog) {
  FillPrinterList(dialog);
  return true;
}

void PrinterSetupProcedure::FillPrinterList(ui::Window& dialog) {
  // The lw:: is needed: inside the class the plain name finds this member, which hides the free
  // function.
  printers_ = lw::FillPrinterList(paths_);
  std::vector<ui::ListItem> items;
  for (const PrinterEntry& entry : printers_.entries) {
    // The slot travels as the item's data, so finding the record again does not depend on the
    // item's position in the list.
    items.push_back({entry.text, {}, static_cast<std::uint32_t>(entry.slot)});
  }
  ui::ListControl& list = dialog.list(kPrinterList);
  list.Fill(std::move(items));
  const PrinterRecord& current = settings_.current_printer;
  // The match is by device name alone. GetItemData gives no value past the last item, which ends
  // the search; then nothing is selected here and OK and Setup keep the state they had.
  for (int index = 0;; ++index) {
    std::optional<std::uint32_t> slot = list.GetItemData(index);
    if (!slot) return;
    const PrinterRecord& printer = printers_.slots[*slot];
    if (printer.device_name != current.device_name) continue;
    list.SetCurSel(index);
    dialog.check(kPrinterReverseOrder).set_checked(printer.reverse_order != 0);
    dialog.item(kIdOk).enable(true);
    dialog.item(kPrinterDriverSetup).enable(true);
    return;
  }
}

// The pointer leads into printers_.slots and holds only until the next FillPrinterList.
const PrinterRecord* PrinterSetupProcedure::SelectedPrinter(ui::Window& dialog) {
  ui::ListControl& list = dialog.list(kPrinterList);
  std::optional<std::uint32_t> slot = list.GetCurSelData();
  if (!slot || *slot >= printers_.slots.size()) return nullptr;
  return &printers_.slots[*slot];
}

bool PrinterSetupProcedure::command(ui::Window& dialog, int id, ui::ControlEvent event) {
  switch (id) {
    case kPrinterList:
      if (event == ui::ControlEvent::kSelectionChanged) {
        if (const PrinterRecord* printer = SelectedPrinter(dialog)) {
          settings_.current_printer = *printer;
          dialog.check(kPrinterReverseOrder).set_checked(printer->reverse_order != 0);
          dialog.item(kIdOk).enable(true);
          dialog.item(kPrinterDriverSetup).enable(true);
        }
        return false;
      }
      if (event == ui::ControlEvent::kDoubleClicked) {
        // Posts the OK command instead of calling Ok, so a double click takes the same path as the
        // button.
        dialog.PostCommand(kIdOk, ui::ControlEvent::kClicked);
        return true;
      }
      return false;
    case kIdOk:
      return Ok(dialog);
    case kIdCancel:
      // The printer last selected stays in force for this run of the
      // program; its font is checked before it is used.
      if (!SamePrinter(settings_.current_printer, opened_with_)) settings_.font.font_checked = 0;
      dialog.EndDialog(0);
      return true;
    case kPrinterDriverSetup:
      RunSetup(dialog);
      return true;
    default:
      return false;
  }
}

// Gives true on each path, as the command is handled even when the dialog stays open: with nothing
// selected, or after a failed save. In the latter case settings_ already holds the new choice.
bool PrinterSetupProcedure::Ok(ui::Window& dialog) {
  const PrinterRecord* printer = SelectedPrinter(dialog);
  if (!printer) return true;
  settings_.current_printer = *printer;
  // The check box wins over the reverse order copied from the list's record just above.
  settings_.current_printer.reverse_order = dialog.check(kPrinterReverseOrder).checked() ? 1 : 0;
  settings_.font.font_checked = 0;
  if (!SavePrinterChoice(paths_, settings_.current_printer)) {
    ReportSettingsNotSaved(sink_, paths_.settings_path);
    return true;
  }
  dialog.EndDialog(1);
  return true;
}

void PrinterSetupProcedure::RunSetup(ui::Window& dialog) {
  const PrinterRecord* printer = SelectedPrinter(dialog);
  if (!printer) return;
  // A copy, because FillPrinterList below replaces the records that printer points into.
  const PrinterRecord chosen = *printer;
  if (RunDriverSetup(&dialog, sink_, drivers_, chosen) != 1) return;
  // The set-up may have moved the printer (a PDF printer's folder is its
  // port): the list and the current printer follow. The user's reverse
  // order check stays as it is.
  const bool reverse = dialog.check(kPrinterReverseOrder).checked();
  // The refill also sets the reverse order check from the listed record, which is why its state
  // was read before this call and is put back at the end.
  FillPrinterList(dialog);
  ui::ListControl& list = dialog.list(kPrinterList);
  // The refill selected the current printer; this selects the one that was set up, by name, as its
  // slot may differ in the new list.
  for (int index = 0;; ++index) {
    std::optional<std::uint32_t> slot = list.GetItemData(index);
    if (!slot) break;
    if (printers_.slots[*slot].device_name == chosen.device_name) {
      list.SetCurSel(index);
      break;
    }
  }
  // Only the port is taken over, so the other fields of the current printer stay as they were.
  // Skipping empty names keeps an unused slot from matching a current printer without a name.
  for (const PrinterRecord& listed : printers_.slots) {
    if (!listed.device_name.empty() &&
        listed.device_name == settings_.current_printer.device_name) {
      settings_.current_printer.port_name = listed.port_name;
      break;
    }
  }
  dialog.check(kPrinterReverseOrder).set_checked(reverse);
  ui::SendDevModeChange();
}

// The dialog's result of 0 or 1 is dropped: callers read the outcome from settings, which a
// selection changes even when Cancel follows.
void RunPrinterSetup(ui::Window* owner, MessageSink& sink, const device::DriverRegistry& drivers,
                     PrintSettings& settings, const SettingsFiles& paths) {
  PrinterSetupProcedure procedure(sink, drivers, settings, paths);
  ui::RunDialog(kStrPrtSetupDlg, owner, procedure);
}

}  // namespace lw
