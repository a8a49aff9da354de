// Replaces the value of a seam (a file opener, a failure point, a fixed
// time) for the life of a scope and puts the old value back: how tests
// make the world fail or hold still.
#pragma once

#include <utility>

namespace lw {

template <class T>
class ScopedOverride {
 public:
  ScopedOverride(T& slot, T value)
      : slot_(slot), previous_(std::exchange(slot, std::move(value))) {}
  ~ScopedOverride() { slot_ = std::move(previous_); }
  ScopedOverride(const ScopedOverride&) = delete;
  ScopedOverride& operator=(const ScopedOverride&) = delete;

 private:
  T& slot_;
  T previous_;
};

}  // namespace lw
