#include "printer/printer_setup_dialog.h"

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/settings_not_saved.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/notifications.h"
#include "platform/ui/run_dialog.h"
#include "printer/driver_setup.h"
#include "printer/printer_settings_writers.h"

namespace lw {
namespace {

bool SamePrinter(const PrinterRecord& a, const PrinterRecord& b) {
  return a.device_name == b.device_name && a.driver_name == b.driver_name &&
         a.port_name == b.port_name;
}

}  // namespace

PrinterSetupProcedure::PrinterSetupProcedure(PrintSettings& settings)
    : settings_(settings), opened_with_(settings.current_printer) {}

int PrinterSetupProcedure::init(ui::Window& dialog) {
  FillPrinterList(dialog);
  return 1;
}

void PrinterSetupProcedure::FillPrinterList(ui::Window& dialog) {
  printers_ = lw::FillPrinterList();
  std::vector<ui::ListItem> items;
  for (const PrinterEntry& entry : printers_.entries) {
    items.push_back({entry.text, {}, static_cast<std::uint32_t>(entry.slot)});
  }
  ui::ListControl& list = dialog.List(kPrinterList);
  list.Fill(std::move(items));
  const PrinterRecord& current = settings_.current_printer;
  for (int index = 0;; ++index) {
    std::optional<std::uint32_t> slot = list.GetItemData(index);
    if (!slot) return;
    const PrinterRecord& printer = printers_.slots[*slot];
    if (printer.device_name != current.device_name) continue;
    list.SetCurSel(index);
    dialog.CheckButton(kPrinterReverseOrder, printer.reverse_order);
    dialog.EnableItem(kIdOk, true);
    dialog.EnableItem(kPrinterDriverSetup, true);
    return;
  }
}

const PrinterRecord* PrinterSetupProcedure::SelectedPrinter(ui::Window& dialog) {
  ui::ListControl& list = dialog.List(kPrinterList);
  std::optional<std::uint32_t> slot = list.GetItemData(list.GetCurSel());
  if (!slot || *slot >= printers_.slots.size()) return nullptr;
  return &printers_.slots[*slot];
}

int PrinterSetupProcedure::command(ui::Window& dialog, int id, int notification) {
  switch (id) {
    case kPrinterList:
      if (notification == ui::LBN_SELCHANGE) {
        if (const PrinterRecord* printer = SelectedPrinter(dialog)) {
          settings_.current_printer = *printer;
          dialog.CheckButton(kPrinterReverseOrder, printer->reverse_order);
          dialog.EnableItem(kIdOk, true);
          dialog.EnableItem(kPrinterDriverSetup, true);
        }
        return 0;
      }
      if (notification == ui::LBN_DBLCLK) {
        dialog.PostCommand(kIdOk, ui::BN_CLICKED);
        return 1;
      }
      return 0;
    case kIdOk:
      return Ok(dialog);
    case kIdCancel:
      // The printer last selected stays in force for this run of the
      // program; its font is checked before it is used.
      if (!SamePrinter(settings_.current_printer, opened_with_)) settings_.font.font_checked = 0;
      dialog.EndDialog(0);
      return 1;
    case kPrinterDriverSetup:
      RunSetup(dialog);
      return 1;
    default:
      return 0;
  }
}

int PrinterSetupProcedure::Ok(ui::Window& dialog) {
  const PrinterRecord* printer = SelectedPrinter(dialog);
  if (!printer) return 1;
  settings_.current_printer = *printer;
  settings_.current_printer.reverse_order =
      dialog.IsButtonChecked(kPrinterReverseOrder) == ui::BST_CHECKED ? 1 : 0;
  settings_.font.font_checked = 0;
  if (!SavePrinterChoice(settings_.current_printer)) {
    ReportSettingsNotSaved(CurrentSettingsFiles().settings_path);
    return 1;
  }
  dialog.EndDialog(1);
  return 1;
}

void PrinterSetupProcedure::RunSetup(ui::Window& dialog) {
  const PrinterRecord* printer = SelectedPrinter(dialog);
  if (!printer) return;
  const PrinterRecord chosen = *printer;
  if (RunDriverSetup(&dialog, chosen) != 1) return;
  // The set-up may have moved the printer (a PDF printer's folder is its
  // port): the list and the current printer follow. The user's reverse
  // order check stays as it is.
  const int reverse = dialog.IsButtonChecked(kPrinterReverseOrder);
  FillPrinterList(dialog);
  ui::ListControl& list = dialog.List(kPrinterList);
  for (int index = 0;; ++index) {
    std::optional<std::uint32_t> slot = list.GetItemData(index);
    if (!slot) break;
    if (printers_.slots[*slot].device_name == chosen.device_name) {
      list.SetCurSel(index);
      break;
    }
  }
  for (const PrinterRecord& listed : printers_.slots) {
    if (!listed.device_name.empty() &&
        listed.device_name == settings_.current_printer.device_name) {
      settings_.current_printer.port_name = listed.port_name;
      break;
    }
  }
  dialog.CheckButton(kPrinterReverseOrder, reverse);
  ui::SendDevModeChange();
}

void RunPrinterSetup(ui::Window* owner, PrintSettings& settings) {
  PrinterSetupProcedure procedure(settings);
  ui::RunDialog(kStrPrtSetupDlg, owner, procedure);
}

}  // namespace lw
