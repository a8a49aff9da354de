#include "platform/profile/locked_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/profile/file_paths.h"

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

// What the thread that waits in the kernel for the lock hands back.
struct LockWaiter {
  std::mutex mutex;
  std::condition_variable done_changed;
  bool done = false;
  bool locked = false;
};

// Waits for the lock in turn, as Lock does, but on a thread of its own, so
// that `observer` hears of the wait and can give it up. The thread locks a
// duplicate of `fd` (the same open file, so the lock is `fd`'s) and closes
// it when it is through; a wait given up thus ends by itself once the lock
// comes free, releasing it at once, since nothing else holds that file.
bool LockObserved(int fd, const std::string& lock_file, LockWaitObserver& observer) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) break;
    if (errno != EINTR) return false;
  }
  int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (duplicate < 0) return false;
  auto waiter = std::make_shared<LockWaiter>();
  std::thread([waiter, duplicate] {
    bool locked = Lock(duplicate);
    ::close(duplicate);
    std::lock_guard<std::mutex> hold(waiter->mutex);
    waiter->locked = locked;
    waiter->done = true;
    waiter->done_changed.notify_all();
  }).detach();

  const auto start = std::chrono::steady_clock::now();
  bool locked = false;
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(waiter->mutex);
      if (waiter->done_changed.wait_for(hold, kLockWaitTick, [&] { return waiter->done; })) {
        locked = waiter->locked;
        break;
      }
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (observer.Waiting({lock_file, waited}) == LockWaitAnswer::kGiveUp) break;
  }
  observer.WaitEnded();
  return locked;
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

bool OwnedByUserOrRoot(const struct stat& info) {
  return info.st_uid == ::geteuid() || info.st_uid == 0;
}

// The file that a write replaces: the target of a symbolic link, so that
// the link stays a link. None when a link on the way, or the file that the
// links end at, belongs to another user (whoever controls the folder could
// otherwise point the write of root or of another user at any file), or
// when the links do not end.
std::optional<std::string> ResolveTarget(const std::string& path) {
  std::string target = path;
  for (int hops = 0; hops < 16; ++hops) {
    struct stat info {};
    // What is not there (or cannot be examined) is left to the write.
    if (::lstat(target.c_str(), &info) != 0) return target;
    if (!S_ISLNK(info.st_mode)) {
      if (hops > 0 && !OwnedByUserOrRoot(info)) return std::nullopt;
      return target;
    }
    if (!OwnedByUserOrRoot(info)) return std::nullopt;
    std::vector<char> buffer(4096);
    ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::nullopt;
    std::string link(buffer.data(), static_cast<std::size_t>(n));
    target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
  }
  return std::nullopt;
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
// user may not write it (one left by another user). Never a symbolic link
// and never anything but a regular file (a FIFO would block the open).
int OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0644);
  if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_RDWR | kFlags);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    fd = ::open(path.c_str(), O_RDONLY | kFlags);
  }
  struct stat info {};
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<std::string> ReadOpenedFile(int flags, const std::string& path, struct stat* opened) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags));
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

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, struct stat* opened) {
  return ReadOpenedFile(0, path, opened);
}

int ReplaceFileLocked(const std::string& path, const FileChange& change,
                      LockWaitObserver* observer) {
  // No file named: nothing is written, and no lock file is left behind in
  // the working folder.
  if (path.empty()) return 0;
  const std::optional<std::string> resolved = ResolveTarget(path);
  if (!resolved) return 0;
  const std::string& target = *resolved;
  const std::string folder = FolderOf(target);

  // A missing folder is made only for something to write.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::optional<std::string> first = change(std::string());
    if (!first || first->empty()) return 1;
    if (!MakeDefaultSettingsFolder(target)) return 0;
  }

  const std::string lock_file = target + ".lock";
  FileDescriptor lock(OpenLockFile(lock_file));
  if (lock.get() < 0) return 0;
  if (!(observer ? LockObserved(lock.get(), lock_file, *observer) : Lock(lock.get()))) return 0;

  std::string old_bytes;
  mode_t mode = 0666;
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    // A file that this user may not write is not replaced.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return 0;
    // The resolved file itself: a link put in its place meanwhile is not
    // followed.
    std::optional<std::string> bytes = ReadOpenedFile(O_NOFOLLOW, target, nullptr);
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
  // Made with O_EXCL, so that nothing in the folder's place is followed.
  FileDescriptor out(::mkostemp(temporary.data(), O_CLOEXEC | O_NOFOLLOW));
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
