// Which process holds a lock on a file, as the kernel lists it in
// /proc/locks.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace lw::profile {

struct LockHolder {
  pid_t pid = 0;
  std::string command;  // the process's command name; empty when unknown
};

// The holder of a lock on `file` (not a process that waits for one); none
// when no lock is listed or the file cannot be examined.
std::optional<LockHolder> FindLockHolder(const std::string& file);

// The same from the text of /proc/locks, for the file with the device
// numbers `major`, `minor` and inode `inode`; the command is left empty.
std::optional<LockHolder> FindLockHolderIn(const std::string& locks, unsigned major, unsigned minor,
                                           ino_t inode);

}  // namespace lw::profile
