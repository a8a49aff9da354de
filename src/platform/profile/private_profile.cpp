/*
 * Answers settings reads from a parsed ProfileDocument and turns writes into edits of one. A read
 * gets its document through ReadProfileDocument, and leaving out the section or key asks for a
 * list of names instead of a value. A write checks its names and values first, then hands
 * ReplaceFileLocked a function that parses the bytes read under the lock, so it edits the file's
 * present state and not a cached copy.
 */
#include "platform/profile/private_profile.h"

#include <algorithm>
#include <vector>

#include "platform/profile/locked_replace.h"
#include "platform/profile/profile_cache.h"
#include "platform/profile/profile_document.h"

namespace lw {
namespace {

using profile::ProfileDocument;
using profile::ReadProfileDocument;

std::vector<std::string> Names(const ProfileDocument& document,
                               std::optional<std::string_view> section) {
  return section ? document.Keys(*section) : document.Sections();
}

std::string DefaultValue(std::optional<std::string_view> default_value) {
  std::string_view text = default_value.value_or("");
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

bool HoldsLineBreak(std::string_view text) {
  // The length is given because the set holds a zero byte, at which a plain C string would end.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Judges the first character behind leading blanks, so `  ;x` is refused like `;x`, which would
// read back as a comment, while `x;y` passes.
bool IsStorableName(std::string_view name) {
  std::size_t first = name.find_first_not_of(" \t\v\f");
  return first != std::string_view::npos && name[first] != '[' && name[first] != ';' &&
         !HoldsLineBreak(name);
}

}  // namespace

std::string GetPrivateProfileString(std::optional<std::string_view> section,
                                    std::optional<std::string_view> key,
                                    std::optional<std::string_view> default_value,
                                    const std::string& file, profile::ProfileCache* cache) {
  return GetProfileText(*ReadProfileDocument(file, cache), section, key, default_value);
}

std::vector<std::string> GetPrivateProfileKeys(std::optional<std::string_view> section,
                                               const std::string& file,
                                               profile::ProfileCache* cache) {
  return Names(*ReadProfileDocument(file, cache), section);
}

std::string GetProfileText(const ProfileDocument& document, std::optional<std::string_view> section,
                           std::optional<std::string_view> key,
                           std::optional<std::string_view> default_value) {
  if (section && key) return document.Value(*section, *key).value_or(DefaultValue(default_value));
  std::string list;
  for (const auto& name : Names(document, section)) {
    list += name;
    list += '\0';
  }
  return list;
}

std::uint32_t GetPrivateProfileString(std::optional<std::string_view> section,
                                      std::optional<std::string_view> key,
                                      std::optional<std::string_view> default_value,
                                      std::span<char> buffer, const std::string& file,
                                      profile::ProfileCache* cache) {
  // The closing zero needs one byte, and `size() - 1` below would wrap.
  if (buffer.empty()) return 0;
  if (section && key) {
    std::string value = GetPrivateProfileString(section, key, default_value, file, cache);
    std::size_t n = std::min(value.size(), buffer.size() - 1);
    std::copy_n(value.begin(), n, buffer.begin());
    buffer[n] = '\0';
    return static_cast<std::uint32_t>(n);
  }
  std::size_t used = 0;
  bool left_out = false;
  for (const auto& name : GetPrivateProfileKeys(section, file, cache)) {
    // Room for the name, its zero and the list's closing zero.
    if (used + name.size() + 2 > buffer.size()) {
      left_out = true;
      break;
    }
    std::copy(name.begin(), name.end(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
    used += name.size();
    buffer[used++] = '\0';
  }
  buffer[used] = '\0';
  // With 8 bytes, `ab` and `cde` fit (3 + 3 + 2 = 8) and the result is 7. With 7 bytes `cde` is
  // left out and the result is 5, though only 3 bytes precede the closing zero. A one-byte buffer
  // gives 0, since 1 - 2 would wrap.
  if (left_out && buffer.size() >= 2) return static_cast<std::uint32_t>(buffer.size() - 2);
  return static_cast<std::uint32_t>(used);
}

std::uint32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                                   std::int32_t default_value, const std::string& file,
                                   profile::ProfileCache* cache) {
  std::optional<std::string> value = ReadProfileDocument(file, cache)->Value(section, key);
  // Only a missing key gives the default; -1 comes back as 4294967295.
  if (!value) return static_cast<std::uint32_t>(default_value);
  std::uint32_t number = 0;
  // `12ab` gives 12, while `-5` or an empty value gives 0 and not the default.
  for (char ch : *value) {
    if (ch < '0' || ch > '9') break;
    number = number * 10 + static_cast<std::uint32_t>(ch - '0');
  }
  return number;
}

int WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                              std::optional<std::string_view> value, const std::string& file,
                              profile::LockWaitObserver* lock_wait) {
  // Checked before any lock or file is touched. A line break would split the entry into two lines,
  // and a '=' in the key would move the key's end; a section name or value may hold '='.
  if (!IsStorableName(section) || (key && !IsStorableName(*key)) ||
      (key && key->find('=') != std::string_view::npos) || (value && HoldsLineBreak(*value))) {
    return 0;
  }
  return profile::ReplaceFileLocked(
      file,
      [&](const std::string& old_bytes) -> std::optional<std::string> {
        // ReplaceFileLocked runs this twice when the folder is missing, first on empty bytes to
        // learn whether there is anything to write. It therefore starts from a fresh document and
        // leaves what it captures unaltered.
        ProfileDocument document(old_bytes);
        bool changed = !key     ? document.DeleteSection(section)
                       : !value ? document.DeleteKey(section, *key)
                                : document.SetValue(section, *key, *value);
        // None counts as success and leaves the file unwritten, so a cached document of it stays
        // valid.
        if (!changed) return std::nullopt;
        return document.Text();
      },
      lock_wait);
}

int ReplacePrivateProfileSection(std::string_view section, std::span<const ProfileEntry> entries,
                                 const std::string& file, profile::LockWaitObserver* lock_wait) {
  if (!IsStorableName(section)) return 0;
  // All entries are checked before the write starts, so one bad entry refuses the whole section.
  for (const auto& [key, value] : entries) {
    if (!IsStorableName(key) || key.find('=') != std::string::npos || HoldsLineBreak(value)) {
      return 0;
    }
  }
  return profile::ReplaceFileLocked(
      file,
      [&](const std::string& old_bytes) -> std::optional<std::string> {
        ProfileDocument document(old_bytes);
        if (!document.ReplaceSection(section, entries)) return std::nullopt;
        return document.Text();
      },
      lock_wait);
}

}  // namespace lw
