// The volumes of this machine and the removable test of a folder, as the
// file browser asks for them: the mount table read afresh at each call.
// Tests put a fixture world in place instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files/mount_table.h"
#include "platform/files/volumes.h"
#include "platform/scoped_override.h"

namespace lw::files {

// FindVolumes over the machine's mount table, entered as the user may.
std::vector<Volume> SystemVolumes();

// IsRemovable over the machine's mount table.
bool IsRemovableFolder(const std::string& path);

struct MountWorld {
  MountTable table;
  EnterCheck can_enter;
};

// Replaces the machine's mount table and enter check for the life of a
// scope (tests).
class ScopedMountWorld {
 public:
  explicit ScopedMountWorld(MountWorld world);

 private:
  ScopedOverride<std::optional<MountWorld>> override_;
};

}  // namespace lw::files
