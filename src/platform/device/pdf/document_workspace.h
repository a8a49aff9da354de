// What the documents of a run reuse one after the other, so that a run of
// many small documents allocates them once: the compressor, the file and
// page buffers, and the pages compressed beside the page building.
#pragma once

#include <string>

#include "platform/device/pdf/page_batch_compressor.h"
#include "platform/device/pdf/page_compressor.h"

namespace lw::device {

struct DocumentWorkspace {
  PageCompressor compressor;
  std::string file_buffer;
  std::string content;
  PageBatchCompressor batches;
};

}  // namespace lw::device
