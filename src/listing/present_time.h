// The present time as the page header prints it; fixed by tests.
#pragma once

#include <ctime>
#include <optional>

#include "platform/scoped_override.h"

namespace lw {

std::time_t PresentTime();

// Makes PresentTime give `fixed` for the life of a scope.
class ScopedPresentTime {
 public:
  explicit ScopedPresentTime(std::time_t fixed);

 private:
  ScopedOverride<std::optional<std::time_t>> override_;
};

}  // namespace lw
