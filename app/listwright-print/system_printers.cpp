#include "system_printers.h"

#include "platform/profile/system_profile.h"
#include "printer/printer_list.h"
#include "shell/parse_field_list.h"

namespace lw::cli {

std::optional<PrinterRecord> FindPrinter(const std::string& device_name) {
  const PrinterList list = FillPrinterList();
  const int index = FindPrinterEntry(list, device_name);
  if (index < 0) return std::nullopt;
  return list.slots[list.entries[static_cast<std::size_t>(index)].slot];
}

std::string PrinterListText() {
  const SystemProfile profile = SystemProfile::Read();
  const FieldList device = ParseFieldList(profile.GetProfileString("windows", "device", "?"));
  const std::string default_name = device.count() == 3 ? *device.field(0) : std::string();
  const PrinterList list = FillPrinterList(profile);
  std::string text;
  for (const PrinterEntry& entry : list.entries) {
    const bool is_default = list.slots[entry.slot].device_name == default_name;
    text += entry.text + (is_default ? " (default)" : "") + "\n";
  }
  return text;
}

}  // namespace lw::cli
