// The volumes ("drives") that the directory list offers besides the root,
// and whether a folder lies on a removable volume.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files/mount_table.h"

namespace lw::files {

// A mounted removable or network volume under /media, /run/media or /mnt.
struct Volume {
  std::string mount_point;  // raw bytes; what entering the volume changes to
  bool removable = false;
  bool network = false;
  bool operator==(const Volume&) const = default;
};

// Whether the user may enter a folder (search permission).
using EnterCheck = std::function<bool(const std::string& path)>;
bool CanEnter(const std::string& path);

// The volumes of `table`, in mount order, one per mount point (the last
// mount on a point, which hides the others, decides). A mount counts when
// its mount point is /media, /run/media or /mnt or lies below one of them,
// and its file system is
// - a network file system (nfs, nfs4, cifs, smb3, smbfs, sshfs, 9p, ...), or
// - backed by a block device: its source is a device under /dev/ or its
//   device number has a major other than 0.
// Left out: pseudo and memory file systems (proc, sysfs, tmpfs, cgroup,
// overlay, ...: no block device), automount points (autofs, never touched,
// so no mount is triggered), and volumes `can_enter` refuses.
std::vector<Volume> FindVolumes(const MountTable& table, const EnterCheck& can_enter);

// Whether `path` (absolute) lies on a removable volume: the mount holding it
// is mounted at or below /media or /run/media, or sysfs says its block device
// is removable (for a partition, the disk it belongs to).
bool IsRemovable(const MountTable& table, const std::string& path);

}  // namespace lw::files
