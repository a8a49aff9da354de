#include "platform/device/system_error_reason.h"

#include <string.h>

#include "platform/ascii_case.h"

namespace lw::device {

std::string SystemErrorReason(int error_number) {
  if (error_number == 0) return std::string();
  char buffer[256];
  // The GNU strerror_r gives its text, in `buffer` or a static string.
  std::string reason = strerror_r(error_number, buffer, sizeof buffer);
  if (!reason.empty()) reason[0] = AsciiLower(reason[0]);
  return reason;
}

}  // namespace lw::device
