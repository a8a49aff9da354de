#include "printer/installed_printers.h"

#include <cstdlib>
#include <vector>

#include "platform/device/cups/cups_destinations.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/profile/locked_replace.h"

namespace lw {
namespace {

// The PDF printer, whose port is the folder its set-up chose.
SystemPrinter PdfPrinter() {
  std::string folder = device::ReadPdfOutputFolder(std::string(kPdfPrinterName)).value_or("");
  return {std::string(kPdfPrinterName), "PDF", device::OutputFolder(folder)};
}

SystemProfile ReadGivenFile() {
  return SystemProfile(
      profile::ReadWholeFile(std::getenv("LISTWRIGHT_WIN_INI")).value_or(std::string()));
}

}  // namespace

std::string InstalledSystemProfileText() {
  std::vector<SystemPrinter> printers{PdfPrinter()};
  std::size_t default_printer = 0;
  for (const auto& destination : device::cups::ListCupsDestinations()) {
    if (destination.is_default) default_printer = printers.size();
    printers.push_back({destination.queue_name, "CUPS", destination.port});
  }
  return SystemProfileText(printers, default_printer);
}

std::string PdfPrinterProfileText() {
  return SystemProfileText({PdfPrinter()}, 0);
}

SystemProfile ReadSystemProfile() {
  if (SystemProfileIsGiven()) return ReadGivenFile();
  return SystemProfile(InstalledSystemProfileText());
}

SystemProfile ReadSystemProfileForPdfPrinter() {
  if (SystemProfileIsGiven()) return ReadGivenFile();
  return SystemProfile(PdfPrinterProfileText());
}

std::string GetProfileString(std::string_view section, std::optional<std::string_view> key,
                             std::optional<std::string_view> default_value) {
  return ReadSystemProfile().GetProfileString(section, key, default_value);
}

}  // namespace lw
