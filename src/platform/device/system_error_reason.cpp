#include "platform/device/system_error_reason.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace lw::device {
namespace {

struct ReasonText {
  int error_number;
  const char* text;
};

constexpr ReasonText kReasons[] = {
    {ENOSPC, "no space left on device"},
    {EDQUOT, "disk quota exceeded"},
    {EFBIG, "file too large"},
    {EROFS, "read-only file system"},
    {EACCES, "permission denied"},
    {EPERM, "permission denied"},
    {ENAMETOOLONG, "file name too long"},
    {ENOENT, "no such file or folder"},
    {ENOTDIR, "not a folder"},
    {EISDIR, "is a folder"},
    {EIO, "input/output error"},
    {EPIPE, "broken pipe"},
};

}  // namespace

std::string SystemErrorReason(int error_number) {
  for (const ReasonText& reason : kReasons) {
    if (reason.error_number == error_number) return reason.text;
  }
  std::string text = std::strerror(error_number);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace lw::device
