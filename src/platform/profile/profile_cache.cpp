#include "platform/profile/profile_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <list>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/profile/locked_replace.h"

namespace lw::profile {
namespace {

// How many files are kept: the program reads only a few.
constexpr std::size_t kKeptFiles = 4;

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

FileIdentity IdentityOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct CachedFile {
  std::string path;
  FileIdentity identity;
  std::shared_ptr<const ProfileDocument> document;
};

struct Cache {
  std::mutex mutex;
  std::list<CachedFile> files;  // the most recently used first
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::shared_ptr<const ProfileDocument> ReadProfileDocument(const std::string& path) {
  Cache& cache = TheCache();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::make_shared<const ProfileDocument>(std::string_view());
  }
  {
    std::lock_guard lock(cache.mutex);
    for (auto it = cache.files.begin(); it != cache.files.end(); ++it) {
      if (it->path != path) continue;
      if (it->identity == IdentityOf(info)) {
        cache.files.splice(cache.files.begin(), cache.files, it);
        return it->document;
      }
      cache.files.erase(it);
      break;
    }
  }
  // The identity is that of the file as it was read, which may be newer
  // than the one just seen.
  struct stat opened {};
  std::optional<std::string> bytes = ReadWholeFile(path, &opened);
  if (!bytes) return std::make_shared<const ProfileDocument>(std::string_view());
  auto document = std::make_shared<const ProfileDocument>(std::move(*bytes));
  std::lock_guard lock(cache.mutex);
  std::erase_if(cache.files, [&](const CachedFile& file) { return file.path == path; });
  cache.files.push_front({path, IdentityOf(opened), document});
  if (cache.files.size() > kKeptFiles) cache.files.pop_back();
  return document;
}

}  // namespace lw::profile
