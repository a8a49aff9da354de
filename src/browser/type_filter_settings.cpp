#include "browser/type_filter_settings.h"

#include <optional>
#include <string>
#include <vector>

#include "common/settings_fields.h"
#include "common/type_key.h"
#include "platform/ascii_case.h"
#include "platform/ui/wait_cursor.h"

namespace lw {
namespace {

constexpr const char* kSelect = "select";

}  // namespace

void LoadTypeFilterSettings(const SettingsFiles& paths, TypeFilter& filter) {
  filter.entries = {};
  filter.show_all = 0;
  std::optional<std::vector<std::string>> keys = ReadSectionKeys(paths, kSelect);
  if (!keys) return;
  if (keys->empty()) {
    filter.show_all = 1;
    return;
  }
  std::size_t taken = 0;
  for (const auto& name : *keys) {
    FieldList fields;
    if (ReadSettingFields(paths, kSelect, name, fields) != 1) continue;
    const std::int16_t flag = FlagField(fields, 0) ? 1 : 0;
    const std::string key = AsciiLowerCase(name);
    if (key == "*") {
      filter.show_all = flag;
    } else if (IsTypeKey(key) && taken < filter.entries.size()) {
      filter.entries[taken++] = {key, flag, flag};
    }
  }
}

void LoadAutoRefresh(const SettingsFiles& paths, TypeFilter& filter) {
  filter.auto_refresh = ReadSettingFlag(paths, "general", "auto_refresh", 1);
}

int SaveTypeFilterSettings(const SettingsFiles& paths, const TypeFilter& working) {
  ScopedWait wait;
  std::vector<ProfileEntry> entries;
  for (const auto& entry : working.entries) {
    if (!entry.key.empty())
      entries.emplace_back(entry.key, std::string(1, FlagChar(entry.default_active)));
  }
  entries.emplace_back("*", std::string(1, FlagChar(working.show_all)));
  int ok = ReplaceSettingsSection(paths, kSelect, entries);
  ok &= WriteSettingFlag(paths, "general", "auto_refresh", working.auto_refresh);
  return ok;
}

}  // namespace lw
