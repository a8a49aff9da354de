// AllocLocal and FreeLocal: zero-filled blocks that report their own failure
// (message 26). Tests make an allocation fail through ScopedAllocFailure.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "platform/scoped_override.h"

namespace lw {

namespace local_heap_detail {
// Gives 1 when the next allocation of `bytes` may go ahead; otherwise beeps,
// reports message 26 and gives 0.
int AdmitAllocation(std::size_t bytes);
void ReportAllocFailure(std::size_t bytes);
}  // namespace local_heap_detail

// A block of `bytes` zero-filled bytes, or none after message 26.
std::unique_ptr<std::byte[]> AllocLocal(std::size_t bytes);

// A value-initialised (zero-filled, for plain records) object of type T,
// counted as sizeof(T) bytes, or none after message 26.
template <class T>
std::unique_ptr<T> AllocLocalObject() {
  if (!local_heap_detail::AdmitAllocation(sizeof(T))) return nullptr;
  try {
    return std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    local_heap_detail::ReportAllocFailure(sizeof(T));
    return nullptr;
  }
}

// Gives a block back.
template <class T>
void FreeLocal(std::unique_ptr<T>& block) {
  block.reset();
}

// Makes the `n`th allocation from now (1 = the next) and every later one
// fail, for the life of the scope.
class ScopedAllocFailure {
 public:
  explicit ScopedAllocFailure(long n);

 private:
  ScopedOverride<long> override_;
};

}  // namespace lw
