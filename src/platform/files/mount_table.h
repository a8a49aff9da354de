// The mounted file systems as /proc/self/mountinfo lists them, and where
// sysfs describes their block devices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw::files {

// One line of mountinfo. Paths are raw bytes, the kernel's octal escapes
// (\040 for a blank, \011, \012, \134) decoded.
struct Mount {
  std::uint32_t major = 0;  // device number; 0 for file systems without a block device
  std::uint32_t minor = 0;
  std::string mount_point;
  std::string fs_type;
  std::string source;  // "/dev/sdb1", "server:/export", "tmpfs", ...
};

struct MountTable {
  std::vector<Mount> mounts;  // in mount order: a later mount on a point hides the earlier
  std::string sys_root;       // the folder where sysfs is found: "/sys"
};

// The mounts of a mountinfo text; lines that do not parse are skipped.
std::vector<Mount> ParseMountInfo(std::string_view text);

// This process's mount table, read afresh (volumes come and go), with
// sysfs at /sys; no mounts when /proc cannot be read.
MountTable ReadMountTable();

}  // namespace lw::files
