// The system's words for an error number, as a device context gives them
// for a failed escape ("no space left on device", "file too large").
#pragma once

#include <string>

namespace lw::device {

// strerror's text with its first letter in lower case; empty for 0.
std::string SystemErrorReason(int error_number);

}  // namespace lw::device
