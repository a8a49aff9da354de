/*
 * Swaps two page batches between the thread that builds pages and a helper that compresses them.
 * Each handover first waits for the earlier one, so the helper works on one batch while the caller
 * fills the other, and the one compressor serves a single job at a time. A batch handed back must
 * be cleared before pages are added to it.
 */
#include "platform/device/pdf/page_batch_compressor.h"

#include <sched.h>

namespace lw::device {
namespace {

bool HasSecondProcessor() {
  cpu_set_t set;
  CPU_ZERO(&set);
  return sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) >= 2;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

PendingPage& PageBatch::Add() {
  if (count == pages.size()) pages.emplace_back();
  PendingPage& page = pages[count++];
  page.content.clear();
  page.compressed_ok = false;
  return page;
}

void PageBatch::Clear() {
  count = 0;
  content_bytes = 0;
}

PageBatchCompressor::PageBatchCompressor() : enabled_(HasSecondProcessor()) {}

PageBatch* PageBatchCompressor::Submit() {
  // Must come before `filling_` flips: Collect finds the batch in flight as the one that is not
  // filling.
  PageBatch* previous = Collect();
  PageBatch& batch = batches_[filling_];
  done_ = thread_.Start([this, &batch] {
    for (std::size_t i = 0; i < batch.count; ++i) {
      PendingPage& page = batch.pages[i];
      page.compressed_ok = compressor_.CompressTo(Bytes(page.content), page.compressed);
    }
    return true;
  });
  in_flight_ = true;
  filling_ = 1 - filling_;
  return previous;
}

PageBatch* PageBatchCompressor::Collect() {
  if (!in_flight_) return nullptr;
  in_flight_ = false;
  done_.get();
  return &batches_[1 - filling_];
}

void PageBatchCompressor::Discard() {
  Collect();
  batches_[0].Clear();
  batches_[1].Clear();
}

}  // namespace lw::device
