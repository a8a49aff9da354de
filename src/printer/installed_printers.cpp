/*
 * Builds the system profile from the PDF printer and the CUPS destinations, or reads it from a
 * file when one is given. The public readers make that choice first and then wrap the text in a
 * SystemProfile. The variant for the PDF printer differs in leaving CUPS out.
 */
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
SystemPrinter PdfPrinter(const SettingsFiles& files) {
  std::string folder =
      device::ReadPdfOutputFolder(files, std::string(kPdfPrinterName)).value_or("");
  return {std::string(kPdfPrinterName), "PDF", device::OutputFolder(folder)};
}

// Callers ask SystemProfileIsGiven first, since getenv gives null for an unset variable. An
// unreadable file becomes an empty profile, not the made one.
SystemProfile ReadGivenFile() {
  return SystemProfile(
      profile::ReadWholeFile(std::getenv("LISTWRIGHT_WIN_INI")).value_or(std::string()));
}

}  // namespace

std::string InstalledSystemProfileText(const SettingsFiles& files) {
  std::vector<SystemPrinter> printers{PdfPrinter(files)};
  // Index 0 is the PDF printer, which stays the default when no destination claims to be.
  std::size_t default_printer = 0;
  for (const auto& destination : device::cups::ListCupsDestinations()) {
    // Read before the push, so the size is the index that this destination is about to get: with
    // two printers listed, it becomes 2. If several are marked, the last one wins.
    if (destination.is_default) default_printer = printers.size();
    printers.push_back({destination.queue_name, "CUPS", destination.port});
  }
  return SystemProfileText(printers, default_printer);
}

std::string PdfPrinterProfileText(const SettingsFiles& files) {
  return SystemProfileText({PdfPrinter(files)}, 0);
}

SystemProfile ReadSystemProfile(const SettingsFiles& files) {
  if (SystemProfileIsGiven()) return ReadGivenFile();
  return SystemProfile(InstalledSystemProfileText(files));
}

SystemProfile ReadSystemProfileForPdfPrinter(const SettingsFiles& files) {
  if (SystemProfileIsGiven()) return ReadGivenFile();
  return SystemProfile(PdfPrinterProfileText(files));
}

std::string GetProfileString(const SettingsFiles& files, std::string_view section,
                             std::optional<std::string_view> key,
                             std::optional<std::string_view> default_value) {
  // Makes or reads the whole profile anew for each call.
  return ReadSystemProfile(files).GetProfileString(section, key, default_value);
}

}  // namespace lw
