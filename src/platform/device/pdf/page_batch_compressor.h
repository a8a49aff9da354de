// Compresses a document's pages on a helper thread while the thread that
// builds them goes on with the next ones. Pages go over in batches of
// several, so a page costs no thread wake-up of its own; with one batch
// compressing and one filling, the builder waits only when it has caught
// up. Every page is compressed as its own stream, exactly as one
// compressor on the building thread would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "platform/device/pdf/page_compressor.h"
#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/device/step_thread.h"

namespace lw::device {

// A page that has ended and is not written yet: its content, the object
// numbers it was given, and, once compressed, its stream.
struct PendingPage {
  std::string content;
  std::vector<std::uint8_t> compressed;
  bool compressed_ok = false;
  int contents = 0;
  int page = 0;
  int parent = 0;
  PageSizePoints size;
};

// Pages in the order they ended. The entries are kept for reuse, with
// their buffers; `count` of them are in use.
struct PageBatch {
  std::vector<PendingPage> pages;
  std::size_t count = 0;
  std::size_t content_bytes = 0;

  PendingPage& Add();
  void Clear();
};

class PageBatchCompressor {
 public:
  // Content bytes that make a batch worth handing over.
  static constexpr std::size_t kBatchBytes = 32 * 1024;

  PageBatchCompressor();

  // False where there is no second processor to compress on: then a
  // document compresses its pages itself.
  bool enabled() const { return enabled_; }

  PageBatch& filling() { return batches_[filling_]; }
  // Hands the filling batch over. The batch handed over before it is
  // waited for and given back compressed, to be written and cleared; it is
  // the one that fills next. None when there was none.
  PageBatch* Submit();
  // Waits for the batch handed over last and gives it, compressed; none
  // when there is none.
  PageBatch* Collect();
  // Drops both batches, waiting for the one compressing.
  void Discard();

 private:
  bool enabled_ = false;
  PageBatch batches_[2];
  int filling_ = 0;
  bool in_flight_ = false;
  std::future<bool> done_;
  PageCompressor compressor_;
  StepThread thread_;
};

}  // namespace lw::device
