/*
 * Builds the directory list from names and volumes already read, and turns single entries into
 * display text. The target is fixed when the list is built, so choosing an entry never depends on
 * its text.
 */
#include "platform/files/directory_entry.h"

#include "platform/files/directory_path.h"
#include "platform/files/display_name.h"

namespace lw::files {

std::string DirectoryEntryText(const DirectoryEntry& entry) {
  switch (entry.kind) {
    case DirectoryEntryKind::kParent:
      return "[..]";
    case DirectoryEntryKind::kDirectory:
      return "[" + DisplayName(entry.name) + "]";
    case DirectoryEntryKind::kVolume:
      // A volume has no name, so its target is shown: /mnt/usb gives "[-/mnt/usb-]".
      return "[-" + DisplayName(entry.target) + "-]";
  }
  return {};
}

std::vector<DirectoryEntry> DirectoryEntries(const std::string& folder,
                                             const std::vector<std::string>& subdirectories,
                                             const std::vector<Volume>& volumes) {
  std::vector<DirectoryEntry> entries;
  // The 2 leaves room for the parent and the root volume.
  entries.reserve(subdirectories.size() + volumes.size() + 2);
  // The root has no parent to go to.
  if (folder != "/") entries.push_back({DirectoryEntryKind::kParent, ParentPath(folder), {}});
  for (const std::string& name : subdirectories) {
    entries.push_back({DirectoryEntryKind::kDirectory, JoinPath(folder, name), name});
  }
  entries.push_back({DirectoryEntryKind::kVolume, "/", {}});
  for (const Volume& volume : volumes) {
    entries.push_back({DirectoryEntryKind::kVolume, volume.mount_point, {}});
  }
  return entries;
}

}  // namespace lw::files
