// The volumes of a machine and the removable test of a folder, as the file
// browser asks for them: a mount table and an enter check, read afresh from
// this machine at each change of directory. Tests pass a fixture world.
#pragma once

#include <string>
#include <vector>

#include "platform/files/mount_table.h"
#include "platform/files/volumes.h"

namespace lw::files {

struct MountWorld {
  MountTable table;
  EnterCheck can_enter;
};

// This machine's mount table, entered as the user may.
MountWorld ReadMountWorld();

// FindVolumes over `world`.
std::vector<Volume> SystemVolumes(const MountWorld& world);

// IsRemovable over `world`.
bool IsRemovableFolder(const MountWorld& world, const std::string& path);

}  // namespace lw::files
