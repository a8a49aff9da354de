#include "shell/settings_writers.h"

#include <optional>
#include <string>

#include "platform/profile/private_profile.h"
#include "shell/file_paths.h"
#include "shell/message_format.h"
#include "shell/settings_fields.h"
#include "shell/wait_cursor.h"

namespace lw {
namespace {

int Write(std::string_view section, std::optional<std::string_view> key,
          std::optional<std::string_view> value) {
  return WritePrivateProfileString(section, key, value, CurrentSettingsFiles().settings_path);
}

int WriteFlag(std::string_view section, std::string_view key, int flag) {
  const char text[] = {FlagChar(flag), '\0'};
  return Write(section, key, text);
}

}  // namespace

int SaveTypeAttributes(const TypeAttributesTable& table) {
  ScopedWait wait;
  int ok = Write("formatting", std::nullopt, std::nullopt);
  for (const auto& entry : table.entries) {
    if (entry.key.empty()) continue;
    const ListingAttributes& a = entry.attributes;
    std::string value = FormatMessageText("%c,%c,%c,%d,%c", FlagChar(a.line_numbers),
                                          FlagChar(a.page_headers), FlagChar(a.line_wrap),
                                          a.tab_size, FlagChar((a.flags & ATTR_HEX_DUMP) != 0));
    ok &= Write("formatting", entry.key, value);
  }
  return ok;
}

int SaveTypeFilterSettings(const TypeFilter& working) {
  ScopedWait wait;
  int ok = Write("select", std::nullopt, std::nullopt);
  for (const auto& entry : working.entries) {
    if (!entry.key.empty()) ok &= WriteFlag("select", entry.key, entry.default_active);
  }
  ok &= WriteFlag("select", "*", working.show_all);
  ok &= WriteFlag("general", "auto_refresh", working.auto_refresh);
  return ok;
}

int SaveMargins(const Margins& margins) {
  ScopedWait wait;
  return Write("general", "margins",
               FormatMessageText("%c,%c,%c,%c", FlagChar(margins.margin_left),
                                 FlagChar(margins.margin_right), FlagChar(margins.margin_top),
                                 FlagChar(margins.margin_bottom)));
}

int SaveOptions(const PrintOptions& options) {
  ScopedWait wait;
  int ok = WriteFlag("general", "clear_after", options.clear_after);
  ok &= WriteFlag("general", "no_form_feed", options.no_form_feed);
  ok &= WriteFlag("general", "reset_dir", options.reset_dir);
  return ok;
}

int SavePrinterChoice(const PrinterRecord& printer) {
  int ok =
      Write("general", "printer",
            FormatMessageText("%s,%s,%s,%c", EscapeField(printer.device_name), printer.driver_name,
                              EscapeField(printer.port_name), FlagChar(printer.reverse_order)));
  ok &= WriteFlag("printers", printer.device_name, printer.reverse_order);
  return ok;
}

int SavePrinterFont(std::string_view device_name, std::string_view font_face, int points) {
  return Write("fonts", device_name, FormatMessageText("%s,%d", font_face, points));
}

int SaveCurrentDirectory(std::string_view directory) {
  return Write("general", "directory", EscapeField(directory));
}

}  // namespace lw
