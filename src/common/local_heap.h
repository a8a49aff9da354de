// AllocLocal and FreeLocal: zero-filled blocks that report their own failure
// (message 26), from a heap that the program context holds. Tests make an
// allocation fail through ScopedAllocFailure on the heap they pass.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "platform/messages/message_sink.h"
#include "platform/scoped_override.h"

namespace lw {

// The local heap's state: allocations left before an injected failure
// (negative: none injected).
struct LocalHeap {
  long allocations_before_failure = -1;
};

namespace local_heap_detail {
// Gives 1 when the next allocation of `bytes` may go ahead; otherwise beeps,
// reports message 26 to `sink` and gives 0.
int AdmitAllocation(MessageSink& sink, LocalHeap& heap, std::size_t bytes);
void ReportAllocFailure(MessageSink& sink, std::size_t bytes);
}  // namespace local_heap_detail

// A block of `bytes` zero-filled bytes, or none after message 26 (shown
// through `sink`).
std::unique_ptr<std::byte[]> AllocLocal(MessageSink& sink, LocalHeap& heap, std::size_t bytes);

// A value-initialised (zero-filled, for plain records) object of type T,
// counted as sizeof(T) bytes, or none after message 26.
template <class T>
std::unique_ptr<T> AllocLocalObject(MessageSink& sink, LocalHeap& heap) {
  if (!local_heap_detail::AdmitAllocation(sink, heap, sizeof(T))) return nullptr;
  try {
    return std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    local_heap_detail::ReportAllocFailure(sink, sizeof(T));
    return nullptr;
  }
}

// Gives a block back.
template <class T>
void FreeLocal(std::unique_ptr<T>& block) {
  block.reset();
}

// Makes the `n`th allocation from `heap` from now (1 = the next) and every
// later one fail, for the life of the scope.
class ScopedAllocFailure {
 public:
  ScopedAllocFailure(LocalHeap& heap, long n);

 private:
  ScopedOverride<long> override_;
};

}  // namespace lw
