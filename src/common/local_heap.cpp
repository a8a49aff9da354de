/*
 * Passes each allocation through a countdown to an injected failure, and gives that failure and a
 * real std::bad_alloc the same beep and message.
 */
#include "common/local_heap.h"

#include "common/report_message.h"
#include "platform/messages/message_sink.h"

namespace lw {
namespace local_heap_detail {

void ReportAllocFailure(MessageSink& sink, std::size_t bytes) {
  MessageBeep(sink);
  ReportMessage(sink, nullptr, kMsgNoLocalHeap, nullptr, TaskModal(MessageIcon::kError), bytes);
}

int AdmitAllocation(MessageSink& sink, LocalHeap& heap, std::size_t bytes) {
  if (heap.allocations_before_failure == 0) {
    ReportAllocFailure(sink, bytes);
    return 0;
  }
  // A negative counter stays as it is. A counter of 2 lets two allocations through and then stays
  // at 0, so all later ones fail.
  if (heap.allocations_before_failure > 0) --heap.allocations_before_failure;
  return 1;
}

}  // namespace local_heap_detail

std::unique_ptr<std::byte[]> AllocLocal(MessageSink& sink, LocalHeap& heap, std::size_t bytes) {
  if (!local_heap_detail::AdmitAllocation(sink, heap, bytes)) return nullptr;
  try {
    return std::make_unique<std::byte[]>(bytes == 0 ? 1 : bytes);
  } catch (const std::bad_alloc&) {
    local_heap_detail::ReportAllocFailure(sink, bytes);
    return nullptr;
  }
}

// `n` counts from 1 but the counter holds how many still succeed: 3 stores 2.
ScopedAllocFailure::ScopedAllocFailure(LocalHeap& heap, long n)
    : override_(heap.allocations_before_failure, n > 0 ? n - 1 : 0) {}

}  // namespace lw
