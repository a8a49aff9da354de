#include "listing/present_time.h"

#include <optional>

namespace lw {
namespace {
std::optional<std::time_t> fixed_time;
}  // namespace

std::time_t PresentTime() {
  return fixed_time ? *fixed_time : std::time(nullptr);
}

ScopedPresentTime::ScopedPresentTime(std::time_t fixed) : override_(fixed_time, fixed) {}

}  // namespace lw
