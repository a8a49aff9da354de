#include "common/settings_fields.h"

#include "common/local_heap.h"
#include "platform/profile/file_paths.h"
#include "platform/profile/private_profile.h"

namespace lw {
namespace {

// A key list is read only where the local heap has room for a list buffer
// of this size: an exhausted heap reports it and leaves the section unread.
constexpr std::size_t kKeyListBytes = 1024;

}  // namespace

int ReadSettingFields(std::string_view section, std::string_view key, FieldList& fields) {
  std::string value =
      GetPrivateProfileString(section, key, "?", CurrentSettingsFiles().settings_path);
  if (value.starts_with('?')) return -1;
  fields = ParseFieldList(value, 16);
  return fields.count();
}

std::optional<std::vector<std::string>> ReadSectionKeys(std::string_view section) {
  if (!AllocLocal(kKeyListBytes)) return std::nullopt;
  return GetPrivateProfileKeys(section, CurrentSettingsFiles().settings_path);
}

bool FlagField(const FieldList& fields, int index) {
  const std::string* field = fields.field(index);
  return field && field->starts_with('y');
}

std::int16_t ReadSettingFlag(std::string_view section, std::string_view key,
                             std::int16_t default_value) {
  FieldList fields;
  if (ReadSettingFields(section, key, fields) != 1) return default_value;
  return FlagField(fields, 0) ? 1 : 0;
}

int WriteSetting(std::string_view section, std::optional<std::string_view> key,
                 std::optional<std::string_view> value) {
  const SettingsFiles& files = CurrentSettingsFiles();
  return WritePrivateProfileString(section, key, value, files.settings_path, files.lock_wait);
}

int WriteSettingFlag(std::string_view section, std::string_view key, int flag) {
  const char text[] = {FlagChar(flag), '\0'};
  return WriteSetting(section, key, text);
}

int ReplaceSettingsSection(std::string_view section, const std::vector<ProfileEntry>& entries) {
  const SettingsFiles& files = CurrentSettingsFiles();
  return ReplacePrivateProfileSection(section, entries, files.settings_path, files.lock_wait);
}

}  // namespace lw
