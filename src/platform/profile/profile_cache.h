// The settings files as this process last read them. A file is read and
// parsed once and its document reused while the file is unchanged: the same
// device and inode, size, and modification and change times. A writer
// replaces the file (a new inode), so any write, by this process or another,
// makes the next read read it anew. The settings files of a front end hold
// one (SettingsFiles::cache); the reads made through them share it.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "platform/profile/profile_document.h"

namespace lw::profile {

class ProfileCache {
 public:
  // The document of the file at `path` as it is now; an empty document when
  // the file is missing or cannot be read. Safe to call from any thread.
  std::shared_ptr<const ProfileDocument> Read(const std::string& path);

 private:
  // What tells one version of a file from another.
  struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const;
  };
  struct CachedFile {
    std::string path;
    FileIdentity identity;
    std::shared_ptr<const ProfileDocument> document;
  };

  std::mutex mutex_;
  std::list<CachedFile> files_;  // the most recently used first
};

// The document of the file at `path` as it is now: from `cache` when one is
// given, else read and parsed anew.
std::shared_ptr<const ProfileDocument> ReadProfileDocument(const std::string& path,
                                                           ProfileCache* cache);

}  // namespace lw::profile
