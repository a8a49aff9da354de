// The printer of a run: -P NAME, --pdf[=DIR], --text, or the current
// printer of mox.ini, else the system default.
#pragma once

#include <string>

#include "cli_options.h"
#include "platform/profile/file_paths.h"
#include "printer/print_settings.h"

namespace lw::cli {

// Device name and port of the --text printer.
inline constexpr const char* kTextPrinterName = "TEXT";

// Sets `printer` for the options (saved choices in the settings file `paths`)
// and gives 1; 0 when the named printer is
// unknown, -1 when there is no printer at all or the print server that
// would know the named one cannot be reached, `error` then holding a
// one-line reason.
int ChoosePrinter(const SettingsFiles& paths, const CliOptions& options, PrinterRecord& printer,
                  std::string& error);

}  // namespace lw::cli
