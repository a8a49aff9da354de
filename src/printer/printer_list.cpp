/*
 * Builds the sorted list of usable printers from the system profile. FillPrinterList walks the
 * names and hands them one by one to AddPrinterEntry, which appends a record to slots and, if the
 * printer is usable, inserts a line into entries. Records keep their place while entries are
 * sorted, so an entry finds its printer through its slot index, not through its own position.
 */
#include "printer/printer_list.h"

#include <algorithm>

#include "common/message_format.h"
#include "platform/ascii_case.h"
#include "platform/profile/parse_field_list.h"
#include "printer/installed_printers.h"
#include "printer/pdf_printer_port.h"
#include "printer/printer_settings_readers.h"

namespace lw {
int AddPrinterEntry(const SettingsFiles& paths, PrinterList& list, const SystemProfile& profile,
                    const std::string& device_name) {
  list.slots.emplace_back();
  std::size_t slot = list.slots.size() - 1;

  std::string value = profile.GetProfileString("PrinterPorts", device_name, "?");
  if (value.starts_with('?')) return 0;
  FieldList fields = ParseFieldList(value, 16);
  if (fields.count() < 2 || fields.fields[1] == "None") return 0;

  PrinterRecord& printer = list.slots[slot];
  printer.device_name = device_name;
  printer.driver_name = fields.fields[0];
  printer.port_name = fields.fields[1];
  printer.reverse_order = ReadPrinterReverseOrder(paths, device_name);
  // This must come before the entry text is built, so that the list shows the folder as the port.
  TakePdfSetUpFolder(paths, printer);

  PrinterEntry entry{FormatMessageText("%s on %s", printer.device_name, printer.port_name), slot};
  auto at = std::upper_bound(list.entries.begin(), list.entries.end(), entry,
                             [](const PrinterEntry& a, const PrinterEntry& b) {
                               return AsciiLessIgnoringCase(a.text, b.text);
                             });
  list.entries.insert(at, std::move(entry));
  return 1;
}

PrinterList FillPrinterList(const SettingsFiles& paths, const SystemProfile& profile) {
  PrinterList list;
  std::string names = profile.GetProfileString("PrinterPorts", std::nullopt, std::nullopt);
  // The names are separated by NUL: with LP, NUL, PDF, NUL they start at 0 and 3, and the loop
  // ends at 7. A last name without a NUL runs to the end of the string.
  for (std::size_t pos = 0; pos < names.size();) {
    std::size_t end = names.find('\0', pos);
    if (end == std::string::npos) end = names.size();
    AddPrinterEntry(paths, list, profile, names.substr(pos, end - pos));
    pos = end + 1;
  }
  return list;
}

PrinterList FillPrinterList(const SettingsFiles& paths) {
  return FillPrinterList(paths, ReadSystemProfile(paths));
}

int FindPrinterEntry(const PrinterList& list, const std::string& device_name) {
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    if (list.slots[list.entries[i].slot].device_name == device_name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace lw
