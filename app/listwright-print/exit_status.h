// The exit status of a print run from what it did with each file.
#pragma once

#include "listing/print_outcome.h"

namespace lw::cli {

inline constexpr int kExitPrinted = 0;  // every file was printed
inline constexpr int kExitSkipped = 1;  // at least one file was skipped, or printed not whole
inline constexpr int kExitUsage = 2;    // the command line cannot be carried out
inline constexpr int kExitFailed = 3;   // printing failed or was interrupted

// Every file printed whole: 0; some skipped or printed to where they ended
// after shrinking, the rest printed: 1; anything else (a set-up failure, a
// printer failure, a read error that cut a file short, a cancel, files
// never reached): 3.
int ExitStatus(const PrintOutcome& outcome);

}  // namespace lw::cli
