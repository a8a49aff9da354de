#include "platform/files/system_volumes.h"

#include <utility>

namespace lw::files {
namespace {

std::optional<MountWorld>& Fixture() {
  static std::optional<MountWorld> fixture;
  return fixture;
}

MountWorld CurrentWorld() {
  if (Fixture()) return *Fixture();
  return MountWorld{ReadMountTable(), CanEnter};
}

}  // namespace

std::vector<Volume> SystemVolumes() {
  MountWorld world = CurrentWorld();
  return FindVolumes(world.table, world.can_enter);
}

bool IsRemovableFolder(const std::string& path) {
  return IsRemovable(CurrentWorld().table, path);
}

ScopedMountWorld::ScopedMountWorld(MountWorld world)
    : override_(Fixture(), std::optional<MountWorld>(std::move(world))) {}

}  // namespace lw::files
