/*
 * Formats settings as text and writes them to the current settings file. The type attributes and
 * the type filter replace their whole section, while the other settings are written key by key.
 * Where a save takes several writes, their results are joined into one, and a later write is still
 * tried after an earlier one failed.
 */
#include "shell/settings_writers.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/profile/private_profile.h"
#include "shell/field_list_text.h"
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

std::string FlagText(int flag) {
  return std::string(1, FlagChar(flag));
}

int WriteFlag(std::string_view section, std::string_view key, int flag) {
  return Write(section, key, FlagText(flag));
}

// A whole section in one write, so that a failure cannot leave half of it.
int ReplaceSection(std::string_view section, const std::vector<ProfileEntry>& entries) {
  return ReplacePrivateProfileSection(section, entries, CurrentSettingsFiles().settings_path);
}

}  // namespace

int SaveTypeAttributes(const TypeAttributesTable& table) {
  ScopedWait wait;
  std::vector<ProfileEntry> entries;
  for (const auto& entry : table.entries) {
    // An empty key marks an unused slot, which gets no line in the section.
    if (entry.key.empty()) continue;
    const ListingAttributes& a = entry.attributes;
    // FormattingAttributes reads these fields by position, so the order here must match it. Line
    // numbers and wrap on, headers and hex dump off and a tab size of 4 give y,n,y,4,n.
    entries.emplace_back(
        entry.key, FormatMessageText("%c,%c,%c,%d,%c", FlagChar(a.line_numbers),
                                     FlagChar(a.page_headers), FlagChar(a.line_wrap), a.tab_size,
                                     FlagChar((a.flags & ATTR_HEX_DUMP) != 0)));
  }
  return ReplaceSection("formatting", entries);
}

int SaveTypeFilterSettings(const TypeFilter& working) {
  ScopedWait wait;
  std::vector<ProfileEntry> entries;
  for (const auto& entry : working.entries) {
    if (!entry.key.empty()) entries.emplace_back(entry.key, FlagText(entry.default_active));
  }
  // Added even when there are no types, so the section keeps at least one key and the next load
  // takes show_all from it, not from the rule for an empty key list.
  entries.emplace_back("*", FlagText(working.show_all));
  int ok = ReplaceSection("select", entries);
  // With &= this write runs even when the section failed, which && would skip. The operator works
  // on bits, so it relies on results of 0 or 1.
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
  // A string of one character, so that the flag can stand in the field list beside the names.
  const char flag[] = {FlagChar(printer.reverse_order), '\0'};
  int ok =
      Write("general", "printer",
            FieldListText({printer.device_name, printer.driver_name, printer.port_name, flag}));
  // The next choice of a printer overwrites the printer key; this copy is filed under the device's
  // name and outlasts it.
  ok &= WriteFlag("printers", printer.device_name, printer.reverse_order);
  return ok;
}

int SavePrinterFont(std::string_view device_name, std::string_view font_face, int points) {
  return Write("fonts", device_name, FieldListText({font_face, std::to_string(points)}));
}

int SaveCurrentDirectory(std::string_view directory) {
  return Write("general", "directory", FieldListText({directory}));
}

}  // namespace lw
