/*
 * Reads and writes values of the settings file through the private profile calls. Reads pass the
 * cache held in `paths`, while writes pass its lock wait. Flags build on the general calls:
 * reading one splits the value and tests its first field, writing one turns the number into a
 * single letter.
 */
#include "common/settings_fields.h"

#include "common/local_heap.h"
#include "platform/profile/private_profile.h"

namespace lw {
namespace {

// A key list is read only where the local heap has room for a list buffer
// of this size: an exhausted heap reports it and leaves the section unread.
constexpr std::size_t kKeyListBytes = 1024;

}  // namespace

int ReadSettingFields(const SettingsFiles& paths, std::string_view section, std::string_view key,
                      FieldList& fields) {
  // The default "?" makes an absent key look like a value that begins with '?', so one test covers
  // both.
  std::string value =
      GetPrivateProfileString(section, key, "?", paths.settings_path, paths.cache.get());
  if (value.starts_with('?')) return -1;
  fields = ParseFieldList(value, 16);
  return fields.count();
}

std::optional<std::vector<std::string>> ReadSectionKeys(const SettingsFiles& paths,
                                                        MessageSink& sink, LocalHeap& heap,
                                                        std::string_view section) {
  // The result serves only as a check; the keys come back in a vector of their own.
  if (!AllocLocal(sink, heap, kKeyListBytes)) return std::nullopt;
  return GetPrivateProfileKeys(section, paths.settings_path, paths.cache.get());
}

bool FlagField(const FieldList& fields, int index) {
  const std::string* field = fields.field(index);
  // Only the first character counts: "yes" is on, "Y" is off.
  return field && field->starts_with('y');
}

std::int16_t ReadSettingFlag(const SettingsFiles& paths, std::string_view section,
                             std::string_view key, std::int16_t default_value) {
  FieldList fields;
  // An absent value gives -1 and so takes the default too, but a single field without the y gives
  // 0.
  if (ReadSettingFields(paths, section, key, fields) != 1) return default_value;
  return FlagField(fields, 0) ? 1 : 0;
}

int WriteSetting(const SettingsFiles& paths, std::string_view section,
                 std::optional<std::string_view> key, std::optional<std::string_view> value) {
  return WritePrivateProfileString(section, key, value, paths.settings_path, paths.lock_wait);
}

int WriteSettingFlag(const SettingsFiles& paths, std::string_view section, std::string_view key,
                     int flag) {
  // The zero is needed because the array becomes a string_view through its character pointer,
  // which measures the length up to it.
  const char text[] = {FlagChar(flag), '\0'};
  return WriteSetting(paths, section, key, text);
}

int ReplaceSettingsSection(const SettingsFiles& paths, std::string_view section,
                           const std::vector<ProfileEntry>& entries) {
  return ReplacePrivateProfileSection(section, entries, paths.settings_path, paths.lock_wait);
}

}  // namespace lw
