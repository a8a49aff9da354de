// The current printer at start-up: the saved choice, else the system's
// default printer.
#pragma once

#include "printer/print_settings.h"

namespace lw {

// Empties `printer`'s names, then takes general printer (four fields or
// more) as saved, else the system profile's [windows] device when it has
// exactly three fields (device, driver, port) with reverse order off. With
// neither there is no current printer; nothing is reported.
void LoadCurrentPrinter(PrinterRecord& printer);

}  // namespace lw
