#include "listing/present_time.h"

namespace lw {
namespace {
bool time_fixed = false;
std::time_t fixed_time = 0;
}  // namespace

std::time_t PresentTime() {
  return time_fixed ? fixed_time : std::time(nullptr);
}

ScopedPresentTime::ScopedPresentTime(std::time_t fixed)
    : had_previous_(time_fixed), previous_(fixed_time) {
  time_fixed = true;
  fixed_time = fixed;
}

ScopedPresentTime::~ScopedPresentTime() {
  time_fixed = had_previous_;
  fixed_time = previous_;
}

}  // namespace lw
