/*
 * Fills the printer record at start-up from the saved choice or, failing that, from the system
 * profile.
 */
#include "printer/current_printer.h"

#include "platform/profile/parse_field_list.h"
#include "printer/installed_printers.h"
#include "printer/pdf_printer_port.h"
#include "printer/printer_settings_readers.h"

namespace lw {

void LoadCurrentPrinter(const SettingsFiles& paths, PrinterRecord& printer) {
  // Cleared first because ReadDefaultPrinter leaves the record untouched when it fails; old names
  // would otherwise pass for a current printer.
  printer.device_name.clear();
  printer.driver_name.clear();
  printer.port_name.clear();
  if (!ReadPrinterChoice(paths, printer)) ReadDefaultPrinter(ReadSystemProfile(paths), printer);
  // Comes last, since it works on the printer chosen above, whichever source it came from.
  TakePdfSetUpFolder(paths, printer);
}

int ReadDefaultPrinter(const SystemProfile& profile, PrinterRecord& printer) {
  std::string value = profile.GetProfileString("windows", "device", "?");
  // "?" is the default asked for above, so it marks a missing entry.
  if (value.starts_with('?')) return 0;
  FieldList fields = ParseFieldList(value, 16);
  if (fields.count() != 3) return 0;
  printer.device_name = fields.fields[0];
  printer.driver_name = fields.fields[1];
  printer.port_name = fields.fields[2];
  printer.reverse_order = 0;
  return 1;
}

}  // namespace lw
