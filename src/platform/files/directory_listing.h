// The names in one folder that the file browser shows: its files and its
// subdirectories. Names are the file system's raw bytes, never converted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lw::files {

struct DirectoryListing {
  // Regular files, symbolic links to them included. Directories, FIFOs,
  // sockets, devices and dangling links are never files.
  std::vector<std::string> files;
  // Subdirectories, symbolic links to them included; never "." or "..".
  std::vector<std::string> directories;
};

// A name beginning with '.' is hidden: neither listed as a file nor as a
// subdirectory.
bool IsHiddenName(std::string_view name);

// Reads `folder` into `listing`, names in the folder's own order; gives 1,
// or 0 when the folder cannot be read, leaving `listing` untouched. Costs
// one system call per link or entry of unknown type, none per other entry.
int ListDirectory(const std::string& folder, DirectoryListing& listing);

}  // namespace lw::files
