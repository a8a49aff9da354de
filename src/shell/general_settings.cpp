/*
 * Moves the start-up values of section general between the settings files and memory. Loading
 * fills the caller's structures in one pass and leaves the directory or the window size empty when
 * its entry has the wrong number of fields or an unusable number. Each saver rewrites one key in
 * the form the loader reads back.
 */
#include "shell/general_settings.h"

#include "browser/type_filter_settings.h"
#include "common/parse_unsigned.h"
#include "common/settings_fields.h"
#include "platform/profile/field_list_text.h"
#include "printer/printer_settings_readers.h"

namespace lw {
namespace {

// The cap also keeps the casts to int in ReadWindowSize lossless.
constexpr std::uint64_t kLargestWindow = 100000;

std::optional<ui::WindowSize> ReadWindowSize(const SettingsFiles& paths) {
  FieldList fields;
  if (ReadSettingFields(paths, "general", "window", fields) != 3) return std::nullopt;
  auto width = ParseUnsigned(fields.fields[0], 10, kLargestWindow);
  auto height = ParseUnsigned(fields.fields[1], 10, kLargestWindow);
  if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
  return ui::WindowSize{static_cast<int>(*width), static_cast<int>(*height), FlagField(fields, 2)};
}

}  // namespace

void LoadGeneralSettings(const SettingsFiles& paths, PrintSettings& settings, TypeFilter& filter,
                         GeneralSettings& general) {
  FieldList fields;
  // Emptied first, so that a directory from an earlier load does not survive a missing entry.
  general.directory.reset();
  if (ReadSettingFields(paths, "general", "directory", fields) == 1)
    general.directory = fields.fields[0];
  general.window = ReadWindowSize(paths);
  ReadMargins(paths, settings.margins);
  ReadPrintOptions(paths, settings.options);
  LoadAutoRefresh(paths, filter);
}

int SaveCurrentDirectory(const SettingsFiles& paths, std::string_view directory) {
  return WriteSetting(paths, "general", "directory", FieldListText({directory}));
}

int SaveWindowSize(const SettingsFiles& paths, const ui::WindowSize& size) {
  // A size of 800 by 600 starts as "800,600," and the flag makes the third field ReadWindowSize
  // insists on.
  const std::string value = std::to_string(size.width) + "," + std::to_string(size.height) + "," +
                            FlagChar(size.maximized ? 1 : 0);
  return WriteSetting(paths, "general", "window", value);
}

}  // namespace lw
