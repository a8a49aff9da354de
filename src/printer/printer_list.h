// The list of installed printers that the Printer Setup dialog shows: one
// entry "%s on %s" (device name, port) per usable [PrinterPorts] line of
// the system profile, sorted as a sorted list box sorts, each with the slot
// of its printer record.
#pragma once

#include <string>
#include <vector>

#include "platform/profile/file_paths.h"
#include "platform/profile/system_profile.h"
#include "printer/print_settings.h"

namespace lw {

struct PrinterEntry {
  std::string text;  // "%s on %s": device name, port
  std::size_t slot;  // index into PrinterList::slots
};

struct PrinterList {
  // One slot per name examined, in [PrinterPorts] order; a slot whose name
  // was skipped stays used, with empty names.
  std::vector<PrinterRecord> slots;
  // The shown entries, sorted without regard to case (ties in the order
  // they were added).
  std::vector<PrinterEntry> entries;
};

// Takes the next slot for `device_name` and fills
// it from the profile's [PrinterPorts] value: field 1 the driver, field 2
// the first port; the name is skipped when the value is missing, has fewer
// than two fields or its port is "None" (exact case). Reverse order comes
// from the settings file's printers entry; a PDF printer whose set-up chose a
// folder has that folder as its port (TakePdfSetUpFolder). Gives 1 when an
// entry was added.
int AddPrinterEntry(const SettingsFiles& paths, PrinterList& list, const SystemProfile& profile,
                    const std::string& device_name);

// Every name of [PrinterPorts] in order through AddPrinterEntry, from one
// reading of the system profile.
PrinterList FillPrinterList(const SettingsFiles& paths);
PrinterList FillPrinterList(const SettingsFiles& paths, const SystemProfile& profile);

// The index of the first entry (in shown order) whose printer has exactly
// `device_name`, else -1.
int FindPrinterEntry(const PrinterList& list, const std::string& device_name);

}  // namespace lw
