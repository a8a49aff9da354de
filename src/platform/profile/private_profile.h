// Private-profile files (settings files in the INI syntax), read and written
// with the semantics of the Windows profile functions: names compare without
// regard to case and are trimmed, values are trimmed and lose one pair of
// matching quotes on reading, ';' lines are comments, the first of duplicate
// sections and keys wins. A read given a profile::ProfileCache parses a file
// once and reuses it while it is unchanged; without one it reads the file
// anew. Every write is one locked, atomic replace of the file that keeps
// every other byte of it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile/lock_wait.h"
#include "platform/profile/profile_cache.h"

namespace lw {

// With a section and a key: the key's value, else `default_value` (none:
// empty) with its trailing blanks removed. With a section and no key: the
// section's key names in file order, each followed by a zero byte (empty
// when the section is missing). With no section: the section names, the
// same way. The list's closing empty name is the string's own terminator.
// The whole text is given; nothing is cut.
std::string GetPrivateProfileString(std::optional<std::string_view> section,
                                    std::optional<std::string_view> key,
                                    std::optional<std::string_view> default_value,
                                    const std::string& file,
                                    profile::ProfileCache* cache = nullptr);

// The key names of `section` (none: the section names) in file order, each
// once: the list above as a vector.
std::vector<std::string> GetPrivateProfileKeys(std::optional<std::string_view> section,
                                               const std::string& file,
                                               profile::ProfileCache* cache = nullptr);

// The same answer from a document already read (the system profile).
std::string GetProfileText(const profile::ProfileDocument& document,
                           std::optional<std::string_view> section,
                           std::optional<std::string_view> key,
                           std::optional<std::string_view> default_value);

// The same into `buffer`, as the Windows call fills it: a value is cut to
// buffer.size() - 1 characters and closed with a zero, and the count of
// characters copied is given. A list takes the names that fit whole, each
// with its zero, and a closing zero; the result is the count of bytes before
// that closing zero, or buffer.size() - 2 when names were left out.
std::uint32_t GetPrivateProfileString(std::optional<std::string_view> section,
                                      std::optional<std::string_view> key,
                                      std::optional<std::string_view> default_value,
                                      std::span<char> buffer, const std::string& file,
                                      profile::ProfileCache* cache = nullptr);

// The key's value as an unsigned decimal number (its leading digits), else
// `default_value`.
std::uint32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                                   std::int32_t default_value, const std::string& file,
                                   profile::ProfileCache* cache = nullptr);

// Sets `key` in `section` to `value`: an existing key is rewritten in its
// place, a new key goes behind the last key of its section, a new section
// to the end of the file (which is made when missing). No value deletes the
// key (its section stays); no key deletes the whole section. Gives 1 on
// success, 0 when the file could not be written (it is then unchanged) or
// when a name or value cannot be stored as one line: a line end or zero in
// any of them, an empty name, a key holding '=', or a key or section
// beginning with '[' or ';'. A writer that waits for another's lock tells
// `lock_wait` (when given), which may give the write up (0).
int WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                              std::optional<std::string_view> value, const std::string& file,
                              profile::LockWaitObserver* lock_wait = nullptr);

// One key and its value.
using ProfileEntry = std::pair<std::string, std::string>;

// Deletes every section named `section` and writes it anew at the end of
// the file with `entries` in order (none: the section is only deleted), as
// one replace of the file: the same result as deleting the section and then
// writing each key, but never half done. Gives 1 on success, 0 when the file
// could not be written or an entry cannot be stored (nothing is then
// written). `lock_wait` as above.
int ReplacePrivateProfileSection(std::string_view section, std::span<const ProfileEntry> entries,
                                 const std::string& file,
                                 profile::LockWaitObserver* lock_wait = nullptr);

}  // namespace lw
