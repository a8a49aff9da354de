// The system profile: the WIN.INI of this platform, holding the default
// printer ([windows] device) and the installed printers ([PrinterPorts]).
// It is made afresh at each read from the built-in PDF printer and every
// CUPS destination, unless LISTWRIGHT_WIN_INI names a file in WIN.INI syntax
// that stands in for it (tests, and users who define their own printers).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/profile_document.h"

namespace lw {

// The built-in PDF printer's device name. It holds a blank, which a CUPS
// queue name cannot, so no CUPS destination can hide it or be hidden by it.
inline constexpr std::string_view kPdfPrinterName = "PDF Printer";

// One installed printer as the made profile lists it.
struct SystemPrinter {
  std::string device_name;
  std::string driver_name;
  std::string port_name;
};

// The WIN.INI text for `printers` with `default_printer` (an index into
// them) as the default. A printer whose name cannot be a key (holding '=',
// beginning with '[' or ';', empty, or with a blank, tab, vertical tab or
// form feed at either end, which reading trims) is left out; when that is the
// default, the first printer listed is the default instead. Fields that
// hold commas, quotes or parentheses are written so that ParseFieldList
// reads them back whole.
std::string SystemProfileText(const std::vector<SystemPrinter>& printers,
                              std::size_t default_printer);

// The printers installed now: the PDF printer (driver PDF, port the output
// folder its set-up chose, else ~/Listings), then every CUPS destination (driver CUPS, port its
// URI); the default is the CUPS default destination, else the PDF printer.
std::string InstalledSystemProfileText();

// The made profile with the PDF printer alone (its default): what a caller
// that names the PDF printer needs, without asking CUPS.
std::string PdfPrinterProfileText();

// Whether LISTWRIGHT_WIN_INI names a file that stands in for the made
// profile: its printers are then all there are, whatever CUPS offers.
bool SystemProfileIsGiven();

// One reading of the system profile: the file LISTWRIGHT_WIN_INI names
// (nothing when it cannot be read), else the made text. Reading it once and
// asking it many questions gives one consistent view of the printers.
class SystemProfile {
 public:
  static SystemProfile Read();
  // The same for a caller that needs only the PDF printer: its entry is as
  // Read gives it, but the made profile lists no CUPS destination, so that
  // the CUPS library is not loaded.
  static SystemProfile ReadForPdfPrinter();
  explicit SystemProfile(std::string_view text) : document_(text) {}

  // As GetPrivateProfileString gives it: a value, else `default_value`
  // less its trailing blanks; with no key the section's key names, each
  // followed by a zero byte.
  std::string GetProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> default_value) const;

 private:
  static SystemProfile ReadGivenFile();

  profile::ProfileDocument document_;
};

// SystemProfile::Read().GetProfileString(section, key, default_value).
std::string GetProfileString(std::string_view section, std::optional<std::string_view> key,
                             std::optional<std::string_view> default_value);

}  // namespace lw
