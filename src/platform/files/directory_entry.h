// The entries of the directory list: the parent, the subdirectories and the
// volumes. Each carries its kind and the folder it leads to as data; the
// text is made from them for display and never read back.
#pragma once

#include <string>
#include <vector>

#include "platform/files/volumes.h"

namespace lw::files {

enum class DirectoryEntryKind { kParent, kDirectory, kVolume };

struct DirectoryEntry {
  DirectoryEntryKind kind = DirectoryEntryKind::kDirectory;
  std::string target;  // the absolute folder that choosing the entry changes to
  std::string name;    // a subdirectory's raw name; empty for the others
};

// "[..]" for the parent, "[name]" for a subdirectory, "[-path-]" for a
// volume ("[-/-]" for the root), names and paths in their display form.
std::string DirectoryEntryText(const DirectoryEntry& entry);

// The directory list of `folder` (absolute, resolved): "[..]" unless it is
// the root, one entry per subdirectory, the root volume, then `volumes`.
std::vector<DirectoryEntry> DirectoryEntries(const std::string& folder,
                                             const std::vector<std::string>& subdirectories,
                                             const std::vector<Volume>& volumes);

}  // namespace lw::files
