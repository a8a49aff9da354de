#include "platform/device/pdf/document_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace lw::device {
namespace {

// Reservations grow in steps of this much beyond what is asked for.
constexpr std::uint64_t kReserveStep = 256 * 1024;

}  // namespace

DocumentFile::~DocumentFile() {
  Close();
}

DocumentFile::DocumentFile(DocumentFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(std::exchange(other.size_, 0)),
      reserved_(std::exchange(other.reserved_, 0)),
      allocated_(std::exchange(other.allocated_, false)) {}

DocumentFile& DocumentFile::operator=(DocumentFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    size_ = std::exchange(other.size_, 0);
    reserved_ = std::exchange(other.reserved_, 0);
    allocated_ = std::exchange(other.allocated_, false);
  }
  return *this;
}

int DocumentFile::Append(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) return EBADF;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(size_));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write that takes nothing has found no room.
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
    size_ += static_cast<std::uint64_t>(n);
  }
  return 0;
}

int DocumentFile::Reserve(std::uint64_t bytes) {
  if (fd_ < 0) return EBADF;
  if (bytes <= reserved_) return 0;
  std::uint64_t wanted = (bytes / kReserveStep + 1) * kReserveStep;
  // The first step is only checked for: a small document then costs no
  // allocation on disk that its end gives back.
  if (wanted == kReserveStep) {
    int result = CheckRoom(wanted);
    // As below: where the step finds no room, what is asked for may fit.
    if (result == ENOSPC) result = CheckRoom(wanted = bytes);
    if (result == 0) reserved_ = wanted;
    return result;
  }
  int result = posix_fallocate(fd_, 0, static_cast<off_t>(wanted));
  // A step is only ahead of need: where it finds no room, what is asked
  // for may still fit.
  if (result == ENOSPC) {
    wanted = bytes;
    result = posix_fallocate(fd_, 0, static_cast<off_t>(wanted));
  }
  if (result == 0) {
    reserved_ = wanted;
    allocated_ = true;
    return 0;
  }
  if (result != EOPNOTSUPP && result != EINVAL) return result;
  return CheckRoom(bytes);
}

int DocumentFile::CheckRoom(std::uint64_t bytes) const {
  // The process may be held to a file size (ulimit -f).
  struct rlimit limit {};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      bytes > limit.rlim_cur) {
    return EFBIG;
  }
  struct statvfs fs {};
  if (fstatvfs(fd_, &fs) != 0) return errno;
  std::uint64_t free_bytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
  std::uint64_t missing = bytes > size_ ? bytes - size_ : 0;
  return free_bytes >= missing ? 0 : ENOSPC;
}

int DocumentFile::Complete() {
  if (fd_ < 0) return EBADF;
  if (allocated_ && ftruncate(fd_, static_cast<off_t>(size_)) != 0) return errno;
  return 0;
}

int DocumentFile::Close() {
  if (fd_ < 0) return 0;
  int result = close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
  size_ = 0;
  reserved_ = 0;
  allocated_ = false;
  return result;
}

}  // namespace lw::device
