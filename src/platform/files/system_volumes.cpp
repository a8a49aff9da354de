/*
 * Pairs a fresh mount table with CanEnter, and answers volume questions about such a pair through
 * FindVolumes and IsRemovable.
 */
#include "platform/files/system_volumes.h"

namespace lw::files {

MountWorld ReadMountWorld() {
  return MountWorld{ReadMountTable(), CanEnter};
}

std::vector<Volume> SystemVolumes(const MountWorld& world) {
  return FindVolumes(world.table, world.can_enter);
}

bool IsRemovableFolder(const MountWorld& world, const std::string& path) {
  return IsRemovable(world.table, path);
}

}  // namespace lw::files
