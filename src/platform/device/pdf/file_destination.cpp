/*
 * Writes a document either straight to standard output or to a temporary file that takes the
 * target name at Finish. The calls run Begin, then Write and Reserve as needed, then Finish.
 * Errors go through Fail, which drops the temporary file, so a later Write or Finish on a file
 * target finds nothing open and returns false with the reason kept.
 */
#include "platform/device/pdf/file_destination.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/device/system_error_reason.h"

namespace lw::device {

FileDestination::FileDestination(std::string path) : path_(std::move(path)) {}

FileDestination::~FileDestination() {
  Abandon();
}

bool FileDestination::Begin(std::string_view, std::string_view) {
  set_failure_reason(std::string());
  if (to_stdout()) return true;
  // Staying in the target's folder keeps the later rename within one file system.
  std::string pattern = path_ + ".XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return Fail(errno);
  temp_path_ = pattern;
  file_ = DocumentFile(fd);
  return true;
}

bool FileDestination::Write(std::span<const std::uint8_t> bytes) {
  if (to_stdout()) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Fail(n < 0 ? errno : EIO);
      bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
  }
  if (!file_.is_open()) return false;
  const int error = file_.Append(bytes);
  return error == 0 || Fail(error);
}

bool FileDestination::Reserve(std::uint64_t bytes) {
  if (to_stdout()) return true;
  const int error = file_.Reserve(bytes);
  return error == 0 || Fail(error);
}

bool FileDestination::Finish() {
  if (to_stdout()) return true;
  if (!file_.is_open()) return false;
  // The file takes the mode a new file of the user's would have.
  const mode_t mask = umask(0);
  // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives mode
  // 0644 below.
  umask(mask);
  int error = file_.Complete();
  if (error == 0 && fchmod(file_.fd(), 0666 & ~mask) != 0) error = errno;
  if (error == 0 && fsync(file_.fd()) != 0) error = errno;
  if (error == 0) error = file_.Close();
  // Renamed only after the data is synced and closed, so the target name does not come to stand
  // for a half-written file.
  if (error == 0 && std::rename(temp_path_.c_str(), path_.c_str()) != 0) error = errno;
  if (error != 0) return Fail(error);
  temp_path_.clear();
  return true;
}

void FileDestination::Abandon() {
  file_ = DocumentFile();
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  temp_path_.clear();
}

bool FileDestination::Fail(int error_number) {
  const std::string shown = to_stdout() ? std::string("standard output") : path_;
  set_failure_reason("cannot write " + shown + ": " + SystemErrorReason(error_number));
  Abandon();
  return false;
}

}  // namespace lw::device
