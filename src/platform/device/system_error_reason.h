// The reason a device gives for a failed system call, in a few words for
// the command line ("no space left on device"): fixed texts for the
// failures that printing to files and pipes meets, whatever the locale.
#pragma once

#include <string>

namespace lw::device {

// The reason for `error_number` (an errno value); the C library's own text,
// first letter in lower case, for one without a text of ours.
std::string SystemErrorReason(int error_number);

}  // namespace lw::device
