#include "platform/profile/system_profile.h"

#include <cstdlib>

#include "platform/device/cups/cups_destinations.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/profile/field_list_text.h"
#include "platform/profile/locked_replace.h"
#include "platform/profile/private_profile.h"
#include "platform/profile/profile_document.h"

namespace lw {
namespace {

// A name that reads back as the same key: no '=', no line break or zero,
// no leading '[' or ';', nothing at either end that reading trims.
bool IsKeyName(std::string_view name) {
  if (name.empty() || profile::IsProfileBlank(name.front()) ||
      profile::IsProfileBlank(name.back())) {
    return false;
  }
  if (name.front() == '[' || name.front() == ';') return false;
  return name.find_first_of(std::string_view("=\r\n\0", 4)) == std::string_view::npos;
}

}  // namespace

std::string SystemProfileText(const std::vector<SystemPrinter>& printers,
                              std::size_t default_printer) {
  std::vector<const SystemPrinter*> listed;
  const SystemPrinter* chosen = nullptr;
  for (std::size_t i = 0; i < printers.size(); ++i) {
    if (!IsKeyName(printers[i].device_name)) continue;
    listed.push_back(&printers[i]);
    if (i == default_printer) chosen = &printers[i];
  }
  if (!chosen && !listed.empty()) chosen = listed.front();

  std::string text = "[windows]\n";
  if (chosen) {
    text +=
        "device=" + FieldListText({chosen->device_name, chosen->driver_name, chosen->port_name}) +
        "\n";
  }
  text += "\n[PrinterPorts]\n";
  for (const SystemPrinter* printer : listed) {
    text += printer->device_name + "=" + FieldListText({printer->driver_name, printer->port_name}) +
            "\n";
  }
  return text;
}

namespace {

// The PDF printer, whose port is the folder its set-up chose.
SystemPrinter PdfPrinter() {
  std::string folder = device::ReadPdfOutputFolder(std::string(kPdfPrinterName)).value_or("");
  return {std::string(kPdfPrinterName), "PDF", device::OutputFolder(folder)};
}

}  // namespace

std::string PdfPrinterProfileText() {
  return SystemProfileText({PdfPrinter()}, 0);
}

std::string InstalledSystemProfileText() {
  std::vector<SystemPrinter> printers{PdfPrinter()};
  std::size_t default_printer = 0;
  for (const auto& destination : device::cups::ListCupsDestinations()) {
    if (destination.is_default) default_printer = printers.size();
    printers.push_back({destination.queue_name, "CUPS", destination.port});
  }
  return SystemProfileText(printers, default_printer);
}

bool SystemProfileIsGiven() {
  const char* file = std::getenv("LISTWRIGHT_WIN_INI");
  return file && *file;
}

SystemProfile SystemProfile::Read() {
  if (SystemProfileIsGiven()) return ReadGivenFile();
  return SystemProfile(InstalledSystemProfileText());
}

SystemProfile SystemProfile::ReadForPdfPrinter() {
  if (SystemProfileIsGiven()) return ReadGivenFile();
  return SystemProfile(PdfPrinterProfileText());
}

SystemProfile SystemProfile::ReadGivenFile() {
  return SystemProfile(
      profile::ReadWholeFile(std::getenv("LISTWRIGHT_WIN_INI")).value_or(std::string()));
}

std::string SystemProfile::GetProfileString(std::string_view section,
                                            std::optional<std::string_view> key,
                                            std::optional<std::string_view> default_value) const {
  return GetProfileText(document_, section, key, default_value);
}

std::string GetProfileString(std::string_view section, std::optional<std::string_view> key,
                             std::optional<std::string_view> default_value) {
  return SystemProfile::Read().GetProfileString(section, key, default_value);
}

}  // namespace lw
