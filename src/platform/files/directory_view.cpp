/*
 * Enters a folder by resolving it, listing it and gathering its volumes into one view.
 */
#include "platform/files/directory_view.h"

#include "platform/files/directory_listing.h"
#include "platform/files/directory_path.h"

namespace lw::files {

int EnterDirectory(const MountWorld& world, std::string_view base, std::string_view path,
                   DirectoryView& view) {
  std::string directory;
  DirectoryListing listing;
  if (!ResolveDirectory(base, path, directory) || !ListDirectory(directory, listing)) return 0;
  // Filled apart and moved into view last, so a failure leaves view untouched and base may point
  // into view.directory.
  DirectoryView entered;
  entered.removable = IsRemovableFolder(world, directory);
  entered.entries = DirectoryEntries(directory, listing.directories, SystemVolumes(world));
  entered.files = std::move(listing.files);
  entered.directory = std::move(directory);
  view = std::move(entered);
  return 1;
}

}  // namespace lw::files
