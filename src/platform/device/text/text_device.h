// The TEXT driver: a page is a grid of character cells, drawn text lands in
// the cell under its position, and each page is written as it ends, as
// lines of characters, the pages of a document separated by form feeds.
// For tests and plain-text previews.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/device/device_context.h"
#include "platform/device/driver_registry.h"

namespace lw::device {

// The two faces of the TEXT device. Both draw in the device's own cells.
inline constexpr const char* kTextScalableFace = "Text Cell";     // any size
inline constexpr const char* kTextFixedFace = "Text Cell Fixed";  // 12 points only
inline constexpr std::int32_t kTextFixedFaceHeight = 240;         // twips

struct TextDeviceOptions {
  int columns = 80;         // cells across the printable area
  int lines = 66;           // cells down
  int chars_per_inch = 10;  // cell width = 1440 / chars_per_inch twips
  int lines_per_inch = 6;   // cell height = 1440 / lines_per_inch twips
  // Where documents go, one after the other: `stream` when set (for tests:
  // it is handed each document whole when it ends), else the file
  // `output_path` (replaced by the first document of this device, see
  // text_file_output.h), standard output for "" or "-".
  std::ostream* stream = nullptr;
  std::string output_path;
  // Failure points, for tests, giving `failure_reason`; pages counted from 1
  // over the life of the device context.
  bool fail_start_doc = false;
  bool fail_end_doc = false;
  bool fail_finish_run = false;
  int fail_new_frame_at = 0;  // NEWFRAME of that page fails with SP_ERROR
  int cancel_at = 0;          // at that page end `before_abort` runs, then the abort procedure
  std::function<void()> before_abort;
  std::string failure_reason;
};

std::unique_ptr<DeviceContext> CreateTextDevice(TextDeviceOptions options, bool info_only = false);

// The driver entry "TEXT": the port names the output file ("" or "-" for
// standard output), on the default page of 80 x 66 cells at 10 x 6 per inch.
Driver TextDriver();

}  // namespace lw::device
