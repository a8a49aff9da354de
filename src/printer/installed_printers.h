// The system profile as this platform makes it: from the built-in PDF
// printer and every CUPS destination, unless LISTWRIGHT_WIN_INI names a file
// in WIN.INI syntax that stands in for it (tests, and users who define their
// own printers). The profile's own reader knows no device; the printers
// come to it from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/profile/file_paths.h"
#include "platform/profile/system_profile.h"

namespace lw {

// The built-in PDF printer's device name. It holds a blank, which a CUPS
// queue name cannot, so no CUPS destination can hide it or be hidden by it.
inline constexpr std::string_view kPdfPrinterName = "PDF Printer";

// The printers installed now: the PDF printer (driver PDF, port the output
// folder its set-up chose, else ~/Listings), then every CUPS destination
// (driver CUPS, port its URI); the default is the CUPS default destination,
// else the PDF printer. The PDF printer's set-up is read from the
// devices.ini of `files`.
std::string InstalledSystemProfileText(const SettingsFiles& files);

// The made profile with the PDF printer alone (its default): what a caller
// that names the PDF printer needs, without asking CUPS.
std::string PdfPrinterProfileText(const SettingsFiles& files);

// One reading of the system profile: the file LISTWRIGHT_WIN_INI names
// (nothing when it cannot be read), else the made text. Reading it once and
// asking it many questions gives one consistent view of the printers.
SystemProfile ReadSystemProfile(const SettingsFiles& files);
// The same for a caller that needs only the PDF printer: its entry is as
// ReadSystemProfile gives it, but the made profile lists no CUPS
// destination, so that the CUPS library is not loaded.
SystemProfile ReadSystemProfileForPdfPrinter(const SettingsFiles& files);

// ReadSystemProfile(files).GetProfileString(section, key, default_value).
std::string GetProfileString(const SettingsFiles& files, std::string_view section,
                             std::optional<std::string_view> key,
                             std::optional<std::string_view> default_value);

}  // namespace lw
