#include "common/local_heap.h"

#include "common/report_message.h"
#include "platform/messages/message_sink.h"

namespace lw {
namespace {
// Allocations left before the injected failure; negative: none injected.
long allocations_before_failure = -1;
}  // namespace

namespace local_heap_detail {

void ReportAllocFailure(std::size_t bytes) {
  MessageBeep();
  ReportMessage(nullptr, kMsgNoLocalHeap, nullptr, TaskModal(MessageIcon::kError), bytes);
}

int AdmitAllocation(std::size_t bytes) {
  if (allocations_before_failure == 0) {
    ReportAllocFailure(bytes);
    return 0;
  }
  if (allocations_before_failure > 0) --allocations_before_failure;
  return 1;
}

}  // namespace local_heap_detail

std::unique_ptr<std::byte[]> AllocLocal(std::size_t bytes) {
  if (!local_heap_detail::AdmitAllocation(bytes)) return nullptr;
  try {
    return std::make_unique<std::byte[]>(bytes == 0 ? 1 : bytes);
  } catch (const std::bad_alloc&) {
    local_heap_detail::ReportAllocFailure(bytes);
    return nullptr;
  }
}

ScopedAllocFailure::ScopedAllocFailure(long n)
    : override_(allocations_before_failure, n > 0 ? n - 1 : 0) {}

}  // namespace lw
