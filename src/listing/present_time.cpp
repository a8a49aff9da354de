/*
 * Reads the system clock through std::time, in whole seconds.
 */
#include "listing/present_time.h"

namespace lw {

std::time_t SystemTime() {
  return std::time(nullptr);
}

}  // namespace lw
