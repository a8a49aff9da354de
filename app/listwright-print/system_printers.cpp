/*
 * Looks printers up by device name and renders the list of them as text. Both build the list
 * afresh from the settings files and a system profile on each call, so nothing is cached between
 * them.
 */
#include "system_printers.h"

#include "common/visible_name.h"
#include "platform/profile/system_profile.h"
#include "printer/current_printer.h"
#include "printer/installed_printers.h"
#include "printer/printer_list.h"

namespace lw::cli {

std::optional<PrinterRecord> FindPrinter(const SettingsFiles& paths,
                                         const std::string& device_name) {
  return FindPrinter(paths, ReadSystemProfile(paths), device_name);
}

std::optional<PrinterRecord> FindPrinter(const SettingsFiles& paths, const SystemProfile& profile,
                                         const std::string& device_name) {
  const PrinterList list = FillPrinterList(paths, profile);
  const int index = FindPrinterEntry(list, device_name);
  if (index < 0) return std::nullopt;
  // An entry only points to its record by slot number. The record is returned as a copy, because
  // the list ends with this function.
  return list.slots[list.entries[static_cast<std::size_t>(index)].slot];
}

std::string PrinterListText(const SettingsFiles& paths) {
  // One profile serves both the default printer and the list, so the mark is set from the same
  // state that the entries come from.
  const SystemProfile profile = ReadSystemProfile(paths);
  PrinterRecord default_printer;
  ReadDefaultPrinter(profile, default_printer);
  const std::string& default_name = default_printer.device_name;
  const PrinterList list = FillPrinterList(paths, profile);
  std::string text;
  for (const PrinterEntry& entry : list.entries) {
    // The comparison uses the record's device name, since the entry's text is only what is shown.
    const bool is_default = list.slots[entry.slot].device_name == default_name;
    // Names come from outside (CUPS, a WIN.INI file): no control byte of
    // theirs reaches the terminal or splits a line.
    text += TerminalName(entry.text) + (is_default ? " (default)" : "") + "\n";
  }
  return text;
}

}  // namespace lw::cli
