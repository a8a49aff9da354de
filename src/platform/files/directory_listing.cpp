#include "platform/files/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace lw::files {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

enum class EntryType { kFile, kDirectory, kOther };

// The type of an entry, links followed. The type the directory gives is
// used as it is; only links and file systems that give no type cost a
// stat, and an entry that vanished or a dangling link counts as other.
EntryType TypeOf(int folder_fd, const dirent& entry) {
  switch (entry.d_type) {
    case DT_REG:
      return EntryType::kFile;
    case DT_DIR:
      return EntryType::kDirectory;
    case DT_LNK:
    case DT_UNKNOWN:
      break;
    default:
      return EntryType::kOther;
  }
  struct stat st {};
  if (::fstatat(folder_fd, entry.d_name, &st, 0) != 0) return EntryType::kOther;
  if (S_ISREG(st.st_mode)) return EntryType::kFile;
  if (S_ISDIR(st.st_mode)) return EntryType::kDirectory;
  return EntryType::kOther;
}

}  // namespace

bool IsHiddenName(std::string_view name) {
  return !name.empty() && name.front() == '.';
}

int ListDirectory(const std::string& folder, DirectoryListing& listing) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
  if (!dir) {
    ::close(fd);
    return 0;
  }
  DirectoryListing found;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (!entry) break;
    std::string name = entry->d_name;
    if (IsHiddenName(name)) continue;
    switch (TypeOf(fd, *entry)) {
      case EntryType::kFile:
        found.files.push_back(std::move(name));
        break;
      case EntryType::kDirectory:
        found.directories.push_back(std::move(name));
        break;
      case EntryType::kOther:
        break;
    }
  }
  if (errno != 0) return 0;
  listing = std::move(found);
  return 1;
}

}  // namespace lw::files
