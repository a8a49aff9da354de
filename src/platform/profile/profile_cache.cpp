/*
 * Keeps the last few parsed files so that repeated reads cost one stat while a file is unchanged.
 * Read compares the file's present identity with the stored one, gives the shared document on a
 * match, and otherwise reads, parses and stores anew. Documents are const and shared, so a
 * caller's copy outlives its eviction from the list.
 */
#include "platform/profile/profile_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string_view>

#include "platform/profile/locked_replace.h"

namespace lw::profile {
namespace {

// How many files are kept: the program reads only a few.
constexpr std::size_t kKeptFiles = 4;

std::shared_ptr<const ProfileDocument> EmptyDocument() {
  return std::make_shared<const ProfileDocument>(std::string_view());
}

}  // namespace

bool ProfileCache::FileIdentity::operator==(const FileIdentity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
         changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

std::shared_ptr<const ProfileDocument> ProfileCache::Read(const std::string& path) {
  auto identity_of = [](const struct stat& info) {
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
  };
  struct stat info {};
  // A failed read is not stored, so the next call looks at the file again.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return EmptyDocument();
  {
    // Held for the lookup only, so that reading and parsing one file does not block readers of
    // others.
    std::lock_guard lock(mutex_);
    for (auto it = files_.begin(); it != files_.end(); ++it) {
      if (it->path != path) continue;
      if (it->identity == identity_of(info)) {
        // Moves the entry to the front without copying it; `it` stays valid for the next line.
        files_.splice(files_.begin(), files_, it);
        return it->document;
      }
      files_.erase(it);
      break;
    }
  }
  // The identity is that of the file as it was read, which may be newer
  // than the one just seen.
  struct stat opened {};
  std::optional<std::string> bytes = ReadWholeFile(path, &opened);
  if (!bytes) return EmptyDocument();
  auto document = std::make_shared<const ProfileDocument>(std::move(*bytes));
  std::lock_guard lock(mutex_);
  // Another thread may have stored the same path while the mutex was free; removing its entry
  // keeps one per path.
  std::erase_if(files_, [&](const CachedFile& file) { return file.path == path; });
  files_.push_front({path, identity_of(opened), document});
  // One entry was added, so dropping the least recently used one restores the limit.
  if (files_.size() > kKeptFiles) files_.pop_back();
  return document;
}

std::shared_ptr<const ProfileDocument> ReadProfileDocument(const std::string& path,
                                                           ProfileCache* cache) {
  if (cache) return cache->Read(path);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return EmptyDocument();
  std::optional<std::string> bytes = ReadWholeFile(path, nullptr);
  if (!bytes) return EmptyDocument();
  return std::make_shared<const ProfileDocument>(std::move(*bytes));
}

}  // namespace lw::profile
