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

}  // namespace lw
