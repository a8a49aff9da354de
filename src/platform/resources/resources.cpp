/*
 * Looks up resources by name in a table of name and bytes pairs that is defined elsewhere. Both
 * functions walk the table from start to end and return views, so no bytes are copied.
 */
#include "platform/resources/resources.h"

#include <utility>

namespace lw::resources_detail {
extern const std::pair<std::string_view, std::string_view> kResources[];
extern const unsigned kResourceCount;
}  // namespace lw::resources_detail

namespace lw {

std::optional<std::string_view> FindResource(std::string_view name) {
  using resources_detail::kResourceCount;
  using resources_detail::kResources;
  for (unsigned i = 0; i < kResourceCount; ++i) {
    if (kResources[i].first == name) return kResources[i].second;
  }
  return std::nullopt;
}

std::vector<std::pair<std::string_view, std::string_view>> ResourcesUnder(std::string_view folder) {
  using resources_detail::kResourceCount;
  using resources_detail::kResources;
  std::vector<std::pair<std::string_view, std::string_view>> found;
  for (unsigned i = 0; i < kResourceCount; ++i) {
    std::string_view name = kResources[i].first;
    // The size test makes the index valid, and the slash keeps "menus" from matching
    // "menus2/A.menu"; "menus/A.menu" is returned as "A.menu".
    if (name.size() > folder.size() && name.starts_with(folder) && name[folder.size()] == '/') {
      found.emplace_back(name.substr(folder.size() + 1), kResources[i].second);
    }
  }
  return found;
}

}  // namespace lw
