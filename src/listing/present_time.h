// The present time as the page header prints it; fixed by tests.
#pragma once

#include <ctime>

namespace lw {

std::time_t PresentTime();

// Makes PresentTime give `fixed` for the life of a scope.
class ScopedPresentTime {
 public:
  explicit ScopedPresentTime(std::time_t fixed);
  ~ScopedPresentTime();
  ScopedPresentTime(const ScopedPresentTime&) = delete;
  ScopedPresentTime& operator=(const ScopedPresentTime&) = delete;

 private:
  bool had_previous_;
  std::time_t previous_;
};

}  // namespace lw
