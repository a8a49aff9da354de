// The current printer at start-up: the saved choice, else the system's
// default printer.
#pragma once

#include "platform/profile/file_paths.h"
#include "platform/profile/system_profile.h"
#include "printer/print_settings.h"

namespace lw {

// Empties `printer`'s names, then takes general printer (four fields or
// more) as saved, else the system profile's [windows] device when it has
// exactly three fields (device, driver, port) with reverse order off. With
// neither there is no current printer; nothing is reported. A PDF printer
// whose set-up chose a folder has that folder as its port (TakePdfSetUpFolder).
void LoadCurrentPrinter(const SettingsFiles& paths, PrinterRecord& printer);

// The system's default printer, [windows] device of `profile`: 1 and
// `printer` filled (reverse order off) when the value has exactly three
// fields; else 0 and `printer` as it was.
int ReadDefaultPrinter(const SystemProfile& profile, PrinterRecord& printer);

}  // namespace lw
