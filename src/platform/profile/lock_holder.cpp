/*
 * Finds a lock's holder by device and inode, since the kernel's list gives no paths.
 * FindLockHolder collects these numbers and the list's text, FindLockHolderIn returns the first
 * matching line that is not a waiter's, and the command name is then looked up by pid.
 */
#include "platform/profile/lock_holder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace lw::profile {

// A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF",
// where a waiter's line has "->" after the number and the device is
// "major:minor" in hex.
std::optional<LockHolder> FindLockHolderIn(const std::string& locks, unsigned major, unsigned minor,
                                           ino_t inode) {
  std::istringstream lines(locks);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string number, kind, mode, access, pid, file;
    words >> number >> kind;
    // The arrow shifts a waiter's columns by one, so the reads below would not fit them.
    if (kind == "->") continue;
    words >> mode >> access >> pid >> file;
    unsigned file_major = 0, file_minor = 0;
    unsigned long long file_inode = 0;
    // "08:01:5678" gives 8, 1 and 5678: the device numbers are hex, the inode decimal.
    if (std::sscanf(file.c_str(), "%x:%x:%llu", &file_major, &file_minor, &file_inode) != 3) {
      continue;
    }
    if (file_major != major || file_minor != minor || file_inode != inode) continue;
    // std::stol throws on a pid that is no number or is too large; that line is then passed over.
    try {
      return LockHolder{static_cast<pid_t>(std::stol(pid)), std::string()};
    } catch (const std::exception&) {
      continue;
    }
  }
  return std::nullopt;
}

std::optional<LockHolder> FindLockHolder(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  std::ifstream proc_locks("/proc/locks");
  std::stringstream text;
  text << proc_locks.rdbuf();
  std::optional<LockHolder> holder =
      FindLockHolderIn(text.str(), ::major(info.st_dev), ::minor(info.st_dev), info.st_ino);
  if (holder) {
    // If the process has ended by now, the open fails and the command stays empty.
    std::ifstream comm("/proc/" + std::to_string(holder->pid) + "/comm");
    std::getline(comm, holder->command);
  }
  return holder;
}

}  // namespace lw::profile
