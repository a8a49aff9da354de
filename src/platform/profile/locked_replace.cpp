#include "platform/profile/locked_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace lw::profile {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Waits until no other writer holds the lock. flock needs no write access,
// so a lock file that this user may only read serves as well.
bool Lock(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file that a write replaces: the target of a symbolic link, so that
// the link stays a link.
std::string ResolveTarget(const std::string& path) {
  std::string target = path;
  for (int hops = 0; hops < 16; ++hops) {
    std::vector<char> buffer(4096);
    ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) break;
    std::string link(buffer.data(), static_cast<std::size_t>(n));
    target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
  }
  return target;
}

std::string BaseName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The prefix of the temporaries of `target`: hidden, beside it.
std::string TemporaryPrefix(const std::string& target) {
  return FolderOf(target) + "/." + BaseName(target) + ".new-";
}

// Removes the temporaries that writers killed mid-write left behind. Called
// under the lock, so no other writer has one in progress.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string prefix = "." + BaseName(target) + ".new-";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(target), error)) {
    std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

// The lock file, made when missing; opened for reading only where this
// user may not write it (one left by another user).
int OpenLockFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  return fd;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, struct stat* opened) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (opened) *opened = info;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

int ReplaceFileLocked(const std::string& path, const FileChange& change) {
  const std::string target = ResolveTarget(path);
  const std::string folder = FolderOf(target);

  FileDescriptor lock(OpenLockFile(target + ".lock"));
  if (lock.get() < 0 || !Lock(lock.get())) return 0;

  std::string old_bytes;
  mode_t mode = 0666;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    // A file that this user may not write is not replaced.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return 0;
    std::optional<std::string> bytes = ReadWholeFile(target);
    if (!bytes) return 0;
    old_bytes = std::move(*bytes);
    mode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    return 0;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }

  RemoveStaleTemporaries(target);
  std::optional<std::string> new_bytes = change(old_bytes);
  if (!new_bytes || *new_bytes == old_bytes) return 1;

  std::string temporary = TemporaryPrefix(target) + "XXXXXX";
  FileDescriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
  if (out.get() < 0) return 0;
  bool written =
      WriteAll(out.get(), *new_bytes) && ::fchmod(out.get(), mode) == 0 && ::fsync(out.get()) == 0;
  if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return 0;
  }
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return 1;
}

}  // namespace lw::profile
