#include "shell/general_settings.h"

#include "browser/type_filter_settings.h"
#include "common/settings_fields.h"
#include "platform/profile/field_list_text.h"
#include "printer/printer_settings_readers.h"

namespace lw {

void LoadGeneralSettings(const SettingsFiles& paths, PrintSettings& settings, TypeFilter& filter,
                         GeneralSettings& general) {
  FieldList fields;
  general.directory.reset();
  if (ReadSettingFields(paths, "general", "directory", fields) == 1)
    general.directory = fields.fields[0];
  ReadMargins(paths, settings.margins);
  ReadPrintOptions(paths, settings.options);
  LoadAutoRefresh(paths, filter);
}

int SaveCurrentDirectory(const SettingsFiles& paths, std::string_view directory) {
  return WriteSetting(paths, "general", "directory", FieldListText({directory}));
}

}  // namespace lw
