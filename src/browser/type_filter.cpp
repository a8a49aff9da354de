/*
 * Decides whether a file is listed by reducing its name to a type key and looking for that key
 * among the filter's entries.
 */
#include "browser/type_filter.h"

#include "common/type_key.h"

namespace lw {

int FindTypeFilterEntry(const TypeFilter& filter, std::string_view name) {
  const std::string key = FileTypeKey(name);
  for (int i = 0; i < kTypeFilterEntries; ++i) {
    const std::string& entry_key = filter.entries[static_cast<std::size_t>(i)].key;
    // Without the first test an empty key would match the first unused entry.
    if (!entry_key.empty() && entry_key == key) return i;
  }
  return -1;
}

int FileTypeShown(const TypeFilter& filter, std::string_view name) {
  if (filter.show_all) return 1;
  int i = FindTypeFilterEntry(filter, name);
  return i == -1 ? 0 : filter.entries[static_cast<std::size_t>(i)].active;
}

}  // namespace lw
