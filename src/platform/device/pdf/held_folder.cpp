#include "platform/device/pdf/held_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "platform/device/system_error_reason.h"
#include "platform/files/display_name.h"

namespace lw::device {
namespace {

constexpr std::size_t kRandomLength = 6;
constexpr std::size_t kTemporaryNameLength =
    kTemporaryPrefix.size() + kRandomLength + kTemporarySuffix.size();
// A temporary is stale when no one holds it and it was last written this
// long before the run began: one that another writer has just made and not
// locked yet is never taken.
constexpr std::time_t kStaleAge = 60;
// Up to this many delivered files are synced one by one at the end of the
// run; past it, the file system they are on is synced at once.
constexpr std::size_t kFilesSyncedOneByOne = 16;

bool IsTemporaryName(std::string_view name) {
  return name.size() == kTemporaryNameLength && name.starts_with(kTemporaryPrefix) &&
         name.ends_with(kTemporarySuffix);
}

// Where `path` or a folder above it is a symbolic link to nothing, the
// words for it; empty otherwise.
std::string BrokenLinkReason(const std::string& path) {
  namespace fs = std::filesystem;
  for (fs::path at(path); !at.empty() && at != at.root_path(); at = at.parent_path()) {
    struct stat link {};
    struct stat target {};
    if (lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) continue;
    if (stat(at.c_str(), &target) == 0 || errno != ENOENT) return std::string();
    std::error_code error;
    const std::string to = files::DisplayName(fs::read_symlink(at, error).string());
    if (at == fs::path(path)) return "broken symbolic link to " + to;
    return files::DisplayName(at.string()) + " is a broken symbolic link to " + to;
  }
  return std::string();
}

}  // namespace

HeldFolder::HeldFolder(std::string path)
    : path_(path.empty() ? std::string(".") : std::move(path)),
      run_start_(std::time(nullptr)),
      random_(std::random_device{}()) {}

HeldFolder::~HeldFolder() {
  SyncDelivered();
  if (fd_ >= 0) close(fd_);
}

bool HeldFolder::Fail(std::string reason) {
  failure_reason_ = "cannot write " + files::DisplayName(path_) + ": " + reason;
  return false;
}

bool HeldFolder::FailWith(int error_number) {
  return Fail(SystemErrorReason(error_number));
}

bool HeldFolder::Open() {
  if (fd_ >= 0) return true;
  int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) {
      const std::string broken = BrokenLinkReason(path_);
      return broken.empty() ? FailWith(error.value()) : Fail(broken);
    }
    fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (fd < 0) return FailWith(errno);
  fd_ = fd;
  const long limit = fpathconf(fd_, _PC_NAME_MAX);
  name_limit_ = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
  SweepStaleTemporaries();
  return true;
}

// Removes the temporaries that writers which died (a crash, a kill) left:
// only our own names, only those older than the run and locked by no one.
void HeldFolder::SweepStaleTemporaries() {
  const int listing = dup(fd_);
  if (listing < 0) return;
  DIR* dir = fdopendir(listing);
  if (!dir) {
    close(listing);
    return;
  }
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    const int fd = openat(fd_, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < run_start_ - kStaleAge &&
        flock(fd, LOCK_EX | LOCK_NB) == 0) {
      unlinkat(fd_, entry->d_name, 0);
    }
    close(fd);
  }
  closedir(dir);
}

std::string HeldFolder::TemporaryName() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name(kTemporaryPrefix);
  std::uint64_t bits = random_();
  for (std::size_t i = 0; i < kRandomLength; ++i, bits /= 62) name += kLetters[bits % 62];
  name += kTemporarySuffix;
  return name;
}

std::optional<int> HeldFolder::CreateTemporary(std::string& name) {
  if (!Open()) return std::nullopt;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName();
    // A new name only: nothing else is ever overwritten. The file gets the
    // permissions of any file the user makes.
    const int fd =
        openat(fd_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      FailWith(errno);
      return std::nullopt;
    }
    flock(fd, LOCK_EX | LOCK_NB);
    // A real write proves once that the folder takes files, whatever the
    // permission bits say (root passes every permission check).
    if (!probed_) {
      static constexpr char kProbe[] = "%PDF";
      if (write(fd, kProbe, 4) != 4 || ftruncate(fd, 0) != 0) {
        FailWith(errno);
        close(fd);
        Remove(name);
        return std::nullopt;
      }
      probed_ = true;
    }
    return fd;
  }
  FailWith(EEXIST);
  return std::nullopt;
}

int HeldFolder::RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without the flag: a hard link fails on an existing name too.
  if (linkat(fd_, from.c_str(), fd_, to.c_str(), 0) != 0) return errno;
  unlinkat(fd_, from.c_str(), 0);
  return 0;
}

void HeldFolder::Remove(const std::string& name) {
  if (fd_ >= 0 && !name.empty()) unlinkat(fd_, name.c_str(), 0);
}

void HeldFolder::NoteDelivered(int fd) {
  delivered_ = true;
  if (!sync_file_system_ && unsynced_.size() < kFilesSyncedOneByOne) {
    unsynced_.push_back(fd);
    return;
  }
  close(fd);
  for (int kept : unsynced_) close(kept);
  unsynced_.clear();
  sync_file_system_ = true;
}

bool HeldFolder::SyncDelivered() {
  if (!delivered_) return true;
  int error = 0;
  if (sync_file_system_ && syncfs(fd_) != 0) error = errno;
  // Each file's bytes and what reading them back needs (not its times);
  // the folder's sync below makes the names durable.
  for (int fd : unsynced_) {
    if (fdatasync(fd) != 0 && error == 0) error = errno;
    close(fd);
  }
  unsynced_.clear();
  sync_file_system_ = false;
  delivered_ = false;
  // The new names are in the folder.
  if (fsync(fd_) != 0 && error == 0) error = errno;
  return error == 0 || FailWith(error);
}

}  // namespace lw::device
