/*
 * Picks the mounts worth offering as volumes and decides whether a folder lies on removable media.
 * Both questions work on a mount table passed in and share one removable test: first where the
 * mount point lies, then the disk's flag in sysfs. FindVolumes reduces stacked mounts to the top
 * one before it filters by file system, device and access, while IsRemovable looks for the mount
 * that holds the path.
 */
#include "platform/files/volumes.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace lw::files {
namespace {

constexpr std::array<std::string_view, 3> kVolumeRoots = {"/media", "/run/media", "/mnt"};
constexpr std::array<std::string_view, 2> kRemovableRoots = {"/media", "/run/media"};
constexpr std::array<std::string_view, 17> kNetworkTypes = {
    "nfs",   "nfs4",       "cifs",       "smb3",      "smbfs",  "ncpfs",          "9p",
    "afs",   "ceph",       "coda",       "glusterfs", "lustre", "fuse.glusterfs", "sshfs",
    "davfs", "fuse.sshfs", "fuse.rclone"};

// `path` is `folder` or lies below it, compared by whole components.
bool AtOrBelow(std::string_view path, std::string_view folder) {
  // The test below would look for a second slash after the root: in "/home" it would find 'h' at
  // index 1 and refuse.
  if (folder == "/") return true;
  // "/media2" starts with "/media" but has '2' at index 6, so it does not lie below it.
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

template <std::size_t N>
bool AtOrBelowAny(std::string_view path, const std::array<std::string_view, N>& folders) {
  return std::any_of(folders.begin(), folders.end(),
                     [&](std::string_view folder) { return AtOrBelow(path, folder); });
}

bool IsNetwork(const Mount& mount) {
  return std::find(kNetworkTypes.begin(), kNetworkTypes.end(), mount.fs_type) !=
         kNetworkTypes.end();
}

bool HasBlockDevice(const Mount& mount) {
  // Either sign is enough: a btrfs mount, for one, reports major 0 although its source is a path
  // under /dev/.
  return mount.source.starts_with("/dev/") || mount.major != 0;
}

bool ReadsOne(const std::filesystem::path& file) {
  std::ifstream in(file);
  int value = 0;
  return in >> value && value == 1;
}

// sysfs: <sys>/dev/block/MAJ:MIN links to the device's folder, which holds
// `removable` for a whole disk; a partition holds `partition` instead, and
// its disk is the folder above it.
bool BlockDeviceRemovable(const std::string& sys_root, const Mount& mount) {
  namespace fs = std::filesystem;
  if (mount.major == 0) return false;
  fs::path device = fs::path(sys_root) / "dev" / "block" /
                    (std::to_string(mount.major) + ":" + std::to_string(mount.minor));
  std::error_code error;
  if (fs::exists(device / "removable", error)) return ReadsOne(device / "removable");
  if (!fs::exists(device / "partition", error)) return false;
  // The entry is a symbolic link and must be resolved before going up: 8:1 may lead to a folder
  // sda/sda1, whose parent sda holds the flag, while the parent of the unresolved path is only
  // dev/block.
  fs::path folder = fs::canonical(device, error);
  return !error && ReadsOne(folder.parent_path() / "removable");
}

bool IsRemovableMount(const std::string& sys_root, const Mount& mount) {
  return AtOrBelowAny(mount.mount_point, kRemovableRoots) || BlockDeviceRemovable(sys_root, mount);
}

}  // namespace

bool CanEnter(const std::string& path) {
  return ::access(path.c_str(), X_OK) == 0;
}

std::vector<Volume> FindVolumes(const MountTable& table, const EnterCheck& can_enter) {
  // The top mount of each point under the roots, in the order the points
  // were first mounted.
  std::vector<const Mount*> top;
  for (const Mount& mount : table.mounts) {
    if (!AtOrBelowAny(mount.mount_point, kVolumeRoots)) continue;
    auto same = std::find_if(top.begin(), top.end(), [&](const Mount* seen) {
      return seen->mount_point == mount.mount_point;
    });
    // A later mount takes over the slot of the one it hides, so the order of first mounting is
    // kept.
    if (same != top.end()) {
      *same = &mount;
    } else {
      top.push_back(&mount);
    }
  }
  std::vector<Volume> volumes;
  for (const Mount* mount : top) {
    // Must come before can_enter, since checking access to an automount point could set off the
    // mount.
    if (mount->fs_type == "autofs") continue;
    bool network = IsNetwork(*mount);
    if (!network && !HasBlockDevice(*mount)) continue;
    if (!can_enter(mount->mount_point)) continue;
    volumes.push_back({mount->mount_point, IsRemovableMount(table.sys_root, *mount), network});
  }
  return volumes;
}

bool IsRemovable(const MountTable& table, const std::string& path) {
  const Mount* holder = nullptr;
  for (const Mount& mount : table.mounts) {
    // The longest mount point wins: for "/mnt/usb/a", "/mnt/usb" beats "/". With >= a later mount
    // on the same point replaces the one it hides.
    if (AtOrBelow(path, mount.mount_point) &&
        (!holder || mount.mount_point.size() >= holder->mount_point.size())) {
      holder = &mount;
    }
  }
  return holder && IsRemovableMount(table.sys_root, *holder);
}

}  // namespace lw::files
