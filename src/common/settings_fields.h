// Access to the values of the settings file: a value split into its fields,
// the key list of a section, the forms in which values are written, and
// the writes themselves. Each takes `paths`, the path of the settings file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/local_heap.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/profile/parse_field_list.h"
#include "platform/profile/private_profile.h"

namespace lw {

// The field count of the value of `key` in `section` of the settings file,
// with `fields` filled as ParseFieldList fills it (17 fields at most); -1,
// with `fields` untouched, when the value is absent or begins with '?'.
// The value is read whole.
int ReadSettingFields(const SettingsFiles& paths, std::string_view section, std::string_view key,
                      FieldList& fields);

// The key names of `section` in file order; none after message 26 when the
// memory for the list cannot be had from `heap` (shown through `sink`).
std::optional<std::vector<std::string>> ReadSectionKeys(const SettingsFiles& paths,
                                                        MessageSink& sink, LocalHeap& heap,
                                                        std::string_view section);

// A flag field is on exactly when it is present and begins with a
// lower-case y.
bool FlagField(const FieldList& fields, int index);

// 'y' for a flag that is on, else 'n'.
inline char FlagChar(int flag) {
  return flag ? 'y' : 'n';
}

// A flag that counts only with exactly one field; `default_value` otherwise.
std::int16_t ReadSettingFlag(const SettingsFiles& paths, std::string_view section,
                             std::string_view key, std::int16_t default_value);

// One value of the settings file (none deletes the key; no key deletes the
// section); 1 when written.
int WriteSetting(const SettingsFiles& paths, std::string_view section,
                 std::optional<std::string_view> key, std::optional<std::string_view> value);

// A flag written as y or n.
int WriteSettingFlag(const SettingsFiles& paths, std::string_view section, std::string_view key,
                     int flag);

// A whole section in one write, so that a failure cannot leave half of it.
int ReplaceSettingsSection(const SettingsFiles& paths, std::string_view section,
                           const std::vector<ProfileEntry>& entries);

}  // namespace lw
