// The system profile: the WIN.INI of this platform, holding the default
// printer ([windows] device) and the installed printers ([PrinterPorts]).
// Here are its text made from a list of printers and its reader; the
// printer configuration gathers the installed printers, or takes the file
// LISTWRIGHT_WIN_INI names instead (printer/installed_printers.h), so the
// profile knows no device.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/profile_document.h"

namespace lw {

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

// Whether LISTWRIGHT_WIN_INI names a file that stands in for the made
// profile: its printers are then all there are, whatever CUPS offers.
bool SystemProfileIsGiven();

// One reading of the system profile, from its text.
class SystemProfile {
 public:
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

}  // namespace lw
