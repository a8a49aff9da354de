#include "shell/general_settings.h"

#include "browser/type_filter_settings.h"
#include "common/settings_fields.h"
#include "platform/profile/field_list_text.h"
#include "printer/printer_settings_readers.h"

namespace lw {

void LoadGeneralSettings(PrintSettings& settings, TypeFilter& filter, GeneralSettings& general) {
  FieldList fields;
  general.directory.reset();
  if (ReadSettingFields("general", "directory", fields) == 1) general.directory = fields.fields[0];
  ReadMargins(settings.margins);
  ReadPrintOptions(settings.options);
  LoadAutoRefresh(filter);
}

int SaveCurrentDirectory(std::string_view directory) {
  return WriteSetting("general", "directory", FieldListText({directory}));
}

}  // namespace lw
