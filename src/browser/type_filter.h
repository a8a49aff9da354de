// The file type filter: eight type keys with the state of their check boxes,
// the show-all flag and the automatic rescan flag.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lw {

inline constexpr int kTypeFilterEntries = 8;

struct TypeFilterEntry {
  std::string key;                  // type key of at most 4 characters; empty: no type
  std::int16_t default_active = 0;  // the box's state whenever the filter is applied
  std::int16_t active = 0;          // the box's live state
};

struct TypeFilter {
  std::array<TypeFilterEntry, kTypeFilterEntries> entries;
  std::int16_t show_all = 0;      // list files of all types
  std::int16_t auto_refresh = 1;  // rescan at once when a type box is clicked
};

// The index of the first entry whose key equals the type key of `name`
// (exactly; an empty key never matches), or -1. Names come in lower case.
int FindTypeFilterEntry(const TypeFilter& filter, std::string_view name);

// 1 when a file of this name is listed: always with show_all, else when its
// type's entry is active; otherwise 0.
int FileTypeShown(const TypeFilter& filter, std::string_view name);

}  // namespace lw
