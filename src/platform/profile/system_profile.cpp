/*
 * Makes WIN.INI text out of a list of printers and answers lookups on such text. SystemProfileText
 * first picks the printers whose names can be keys, then writes the default and the list from that
 * choice. SystemProfile parses its text once, when it is made, and GetProfileString hands the
 * document on to GetProfileText.
 */
#include "platform/profile/system_profile.h"

#include <cstdlib>

#include "platform/profile/field_list_text.h"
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
  // The length 4 is given because the set holds a zero byte, at which a plain literal would end.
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
    // The index counts in `printers`, not in `listed`, so skipped printers do not shift the
    // default.
    if (i == default_printer) chosen = &printers[i];
  }
  // An index out of range ends here too. With no printer listed, both headers are still written,
  // without a device line.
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

bool SystemProfileIsGiven() {
  // A variable that is set but empty counts as not given.
  const char* file = std::getenv("LISTWRIGHT_WIN_INI");
  return file && *file;
}

std::string SystemProfile::GetProfileString(std::string_view section,
                                            std::optional<std::string_view> key,
                                            std::optional<std::string_view> default_value) const {
  return GetProfileText(document_, section, key, default_value);
}

}  // namespace lw
