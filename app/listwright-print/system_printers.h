// The printers the system offers, as the system profile lists them: the
// [PrinterPorts] entries and the [windows] device of LISTWRIGHT_WIN_INI when
// it is set, else every CUPS queue and the built-in PDF printer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "printer/print_settings.h"

namespace lw::cli {

// The device name of the built-in PDF printer.
inline constexpr const char* kPdfPrinterName = "PDF";

struct SystemPrinters {
  std::vector<PrinterRecord> printers;  // in the profile's order
  std::optional<PrinterRecord> default_printer;
};

SystemPrinters LoadSystemPrinters();

// The printer of that device name (exact comparison), or none.
std::optional<PrinterRecord> FindPrinter(const SystemPrinters& system, const std::string& name);

}  // namespace lw::cli
