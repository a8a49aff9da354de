// The printers of the system profile as the command line names them.
#pragma once

#include <optional>
#include <string>

#include "platform/profile/file_paths.h"
#include "platform/profile/system_profile.h"
#include "printer/print_settings.h"

namespace lw::cli {

// The installed printer of that device name (exact comparison), with its
// reverse order from the settings file `paths`, or none.
std::optional<PrinterRecord> FindPrinter(const SettingsFiles& paths,
                                         const std::string& device_name);
// The same among the printers of `profile`.
std::optional<PrinterRecord> FindPrinter(const SettingsFiles& paths, const SystemProfile& profile,
                                         const std::string& device_name);

// The --list-printers lines: "%s on %s" per printer, in the Printer Setup
// dialog's order, the system default marked " (default)"; control bytes of
// the names in their visible forms.
std::string PrinterListText(const SettingsFiles& paths);

}  // namespace lw::cli
