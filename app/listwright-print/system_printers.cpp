#include "system_printers.h"

#include <cstdlib>

#include "platform/device/cups/cups_destinations.h"
#include "platform/profile/private_profile.h"
#include "shell/parse_field_list.h"

namespace lw::cli {
namespace {

SystemPrinters FromProfile(const std::string& file) {
  SystemPrinters system;
  const std::string names = GetPrivateProfileString("PrinterPorts", std::nullopt, "", file);
  for (std::size_t pos = 0; pos < names.size();) {
    std::string name = names.substr(pos, names.find('\0', pos) - pos);
    pos += name.size() + 1;
    if (name.empty()) break;
    FieldList fields = ParseFieldList(GetPrivateProfileString("PrinterPorts", name, "?", file));
    if (fields.count() < 2 || *fields.field(1) == "None" || fields.field(0)->starts_with('?'))
      continue;
    system.printers.push_back(PrinterRecord{name, *fields.field(0), *fields.field(1), 0});
  }
  FieldList device = ParseFieldList(GetPrivateProfileString("windows", "device", "?", file));
  if (device.count() == 3 && !device.field(0)->starts_with('?')) {
    system.default_printer = PrinterRecord{*device.field(0), *device.field(1), *device.field(2), 0};
  }
  return system;
}

SystemPrinters FromInstalled() {
  SystemPrinters system;
  for (const auto& destination : device::cups::ListCupsDestinations()) {
    PrinterRecord printer{destination.queue_name, "CUPS", destination.port, 0};
    system.printers.push_back(printer);
    if (destination.is_default) system.default_printer = printer;
  }
  PrinterRecord pdf{kPdfPrinterName, "PDF", "~/Listings", 0};
  system.printers.push_back(pdf);
  if (!system.default_printer) system.default_printer = pdf;
  return system;
}

}  // namespace

SystemPrinters LoadSystemPrinters() {
  const char* file = std::getenv("LISTWRIGHT_WIN_INI");
  return file && *file ? FromProfile(file) : FromInstalled();
}

std::optional<PrinterRecord> FindPrinter(const SystemPrinters& system, const std::string& name) {
  for (const PrinterRecord& printer : system.printers) {
    if (printer.device_name == name) return printer;
  }
  return std::nullopt;
}

}  // namespace lw::cli
