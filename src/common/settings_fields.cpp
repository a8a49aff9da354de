#include "common/settings_fields.h"

#include <span>

#include "common/local_heap.h"
#include "platform/profile/file_paths.h"
#include "platform/profile/private_profile.h"

namespace lw {
namespace {

// The first buffer for a key list; a list that does not fit is read again
// into one twice the size, so no key is left out.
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
  for (std::size_t size = kKeyListBytes;; size *= 2) {
    std::unique_ptr<std::byte[]> block = AllocLocal(size);
    if (!block) return std::nullopt;
    std::span<char> buffer(reinterpret_cast<char*>(block.get()), size);
    std::uint32_t length = GetPrivateProfileString(section, std::nullopt, std::nullopt, buffer,
                                                   CurrentSettingsFiles().settings_path);
    if (length + 2 == size) continue;
    std::vector<std::string> keys;
    for (std::size_t pos = 0; pos < size && buffer[pos] != '\0';) {
      std::string key(buffer.data() + pos);
      pos += key.size() + 1;
      keys.push_back(std::move(key));
    }
    return keys;
  }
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
  return WritePrivateProfileString(section, key, value, CurrentSettingsFiles().settings_path);
}

int WriteSettingFlag(std::string_view section, std::string_view key, int flag) {
  const char text[] = {FlagChar(flag), '\0'};
  return WriteSetting(section, key, text);
}

int ReplaceSettingsSection(std::string_view section, const std::vector<ProfileEntry>& entries) {
  return ReplacePrivateProfileSection(section, entries, CurrentSettingsFiles().settings_path);
}

}  // namespace lw
