// What a print run did with each entry of the selection list, so that a
// front end can tell the user (or a shell) without reading messages.
#pragma once

#include <cstdint>
#include <vector>

namespace lw {

enum class FileOutcome : std::uint8_t {
  kNotReached,  // the run ended before this entry
  kPrinted,     // printed whole
  kSkipped,     // not printed: it could not be opened, was empty, or its range did not fit
  kCutShort,    // printed, but a read or seek failed on the way, so its end is missing
  kShrank,      // printed to where it now ends: it shrank while it was printed
  kFailed,      // the printer failed; the document was dropped
  kCancelled,   // the user cancelled during this file; the document was dropped
};

struct PrintOutcome {
  std::int16_t started = 0;  // 0: the run stopped before the first file (printer, font)
  // One per entry, in the list's order as it was when the run began.
  std::vector<FileOutcome> files;
};

}  // namespace lw
