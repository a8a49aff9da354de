#include "platform/files/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lw::files {
namespace {

class PosixSourceFile final : public SourceFile {
 public:
  explicit PosixSourceFile(int fd) : fd_(fd) {}
  ~PosixSourceFile() override { ::close(fd_); }
  PosixSourceFile(const PosixSourceFile&) = delete;
  PosixSourceFile& operator=(const PosixSourceFile&) = delete;

  // Reads at the file's own position, kept here: a seek costs no system
  // call, which matters when reverse order seeks once per page.
  std::int64_t Read(std::span<unsigned char> buffer) override {
    for (;;) {
      ssize_t n = ::pread(fd_, buffer.data(), buffer.size(), static_cast<off_t>(position_));
      if (n >= 0) {
        position_ += n;
        return n;
      }
      if (errno != EINTR) return -1;
    }
  }
  std::int64_t Seek(std::int64_t offset) override {
    if (offset < 0) return -1;
    position_ = offset;
    return offset;
  }
  int Status(std::int64_t& size, std::time_t& modified) override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return 0;
    size = st.st_size;
    modified = st.st_mtime;
    return 1;
  }

 private:
  int fd_;
  std::int64_t position_ = 0;
};

// 0 when a read lease shows that another process has the file open for
// writing; 1 otherwise, also where no lease can be taken (not our file, a
// file system without leases). The lease is given back at once, so no
// writer is ever held up by it.
int NoWriterHoldsIt(int fd) {
  if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
    return 1;
  }
  return errno == EAGAIN ? 0 : 1;
}

// The reason of a failed open or fstat by its errno.
OpenFailure FailureOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return {OpenFailureReason::kNoSuchFile, error};
    case EACCES:
    case EPERM:
      return {OpenFailureReason::kPermissionDenied, error};
    case ENXIO:  // a socket, or a device without its driver
      return {OpenFailureReason::kNotRegularFile, error};
    default:
      return {OpenFailureReason::kSystemError, error};
  }
}

}  // namespace

std::unique_ptr<SourceFile> OpenRegularFile(const std::string& path, OpenFailure& failure) {
  failure = {};
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    failure = FailureOf(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    failure = FailureOf(errno);
  } else if (S_ISDIR(st.st_mode)) {
    failure.reason = OpenFailureReason::kDirectory;
  } else if (!S_ISREG(st.st_mode)) {
    failure.reason = OpenFailureReason::kNotRegularFile;
  } else if (!NoWriterHoldsIt(fd)) {
    failure.reason = OpenFailureReason::kHeldForWriting;
  }
  if (failure.reason != OpenFailureReason::kNone) {
    ::close(fd);
    return nullptr;
  }
  // Regular files never block; reads go on in the ordinary blocking mode.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<PosixSourceFile>(fd);
}

}  // namespace lw::files
