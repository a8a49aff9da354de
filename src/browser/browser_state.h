// The file browser's state: the current directory, the type of its volume,
// the entries behind the directory list and the selection list, and the
// type filter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "attributes/selection_entry.h"
#include "browser/type_filter.h"
#include "platform/files/directory_entry.h"
#include "platform/files/system_volumes.h"

namespace lw {

// GetDriveType's answers that the program tells apart.
inline constexpr int DRIVE_REMOVABLE = 2;
inline constexpr int DRIVE_FIXED = 3;

struct BrowserState {
  // Absolute and resolved, as the file system spells it; empty until the
  // start directory is opened.
  std::string current_directory;
  int current_drive_type = 0;
  // What the directory list's entries stand for: an entry's item data is its
  // index here, so its text is never parsed.
  std::vector<files::DirectoryEntry> directory_entries;
  TypeFilter filter;  // which files the file list shows
  // The files selected for printing, row for row as the selection list
  // shows them.
  std::vector<SelectionEntry> selection;
  // The volumes and their mount table, read at each change of directory.
  std::function<files::MountWorld()> volumes = files::ReadMountWorld;
};

// Whether the current directory lies on a removable volume.
bool OnRemovableVolume(const BrowserState& state);

}  // namespace lw
