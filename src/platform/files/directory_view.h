// What changing to a folder gives the file browser: the folder, whether it
// lies on a removable volume, its directory list and its files, made whole
// or not at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/directory_entry.h"
#include "platform/files/system_volumes.h"

namespace lw::files {

struct DirectoryView {
  std::string directory;  // absolute, resolved
  bool removable = false;
  std::vector<DirectoryEntry> entries;  // parent, subdirectories, volumes
  std::vector<std::string> files;       // raw names, hidden ones left out
};

// Changes to `path` (absolute, or relative to `base`) and reads it, with
// the volumes and the removable test of `world`. Gives 1 with `view`
// filled; 0 when the folder cannot be entered or read, `view` untouched.
int EnterDirectory(const MountWorld& world, std::string_view base, std::string_view path,
                   DirectoryView& view);

}  // namespace lw::files
