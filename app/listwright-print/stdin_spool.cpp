/*
 * Copies standard input into a temporary file without a name and hands out a /proc/self/fd path to
 * it. The copy is written through one descriptor, then reopened for reading, and the writing one
 * is closed. fd_ owns whichever descriptor is current, so the destructor also cleans up after a
 * failed copy.
 */
#include "stdin_spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace lw::cli {
namespace {

std::string TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// An unnamed file in `folder`: O_TMPFILE, else a named one unlinked at once.
int UnnamedFile(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  // Not every file system supports O_TMPFILE, so a failed open falls back to a named file.
  std::string pattern = folder + "/.listwright-stdin-XXXXXX";
  // mkostemp writes the final name into `pattern`, which is why unlink can use it afterwards.
  fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(pattern.c_str());
  return fd;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // A write may take only part of the data, so the loop advances by what was accepted; an
    // interrupted call is simply repeated.
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

StdinSpool::~StdinSpool() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> StdinSpool::Spool(std::string& error) {
  const std::string folder = TempFolder();
  fd_ = UnnamedFile(folder);
  if (fd_ < 0) {
    error = "cannot spool standard input in " + folder + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::string("cannot read standard input: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    if (!WriteAll(fd_, buffer.data(), static_cast<std::size_t>(n))) {
      error = "cannot spool standard input in " + folder + ": " + std::strerror(errno);
      return std::nullopt;
    }
  }
  // Only a read-only descriptor stays: a file someone holds open for
  // writing is not listed.
  const int reader = ::open(("/proc/self/fd/" + std::to_string(fd_)).c_str(), O_RDONLY | O_CLOEXEC);
  if (reader < 0) {
    error = std::string("cannot reopen the spooled standard input: ") + std::strerror(errno);
    return std::nullopt;
  }
  ::close(fd_);
  fd_ = reader;
  // The path names a descriptor of this process and stays valid only as long as this object lives.
  return "/proc/self/fd/" + std::to_string(fd_);
}

}  // namespace lw::cli
