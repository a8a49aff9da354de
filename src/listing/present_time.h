// The present time as the page header prints it: a clock the print run is
// given, the system's unless a test fixes it.
#pragma once

#include <ctime>
#include <functional>

namespace lw {

using PresentClock = std::function<std::time_t()>;

// The system's clock.
std::time_t SystemTime();

}  // namespace lw
