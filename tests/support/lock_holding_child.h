// A child process that takes an exclusive lock on a file and holds it until
// the object goes: tests of writers that wait for another process's lock.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace lw::testing {

class LockHoldingChild {
 public:
  // Forks; returns once the child holds the lock on `path` (made if
  // missing). pid() is -1 when the child could not be started.
  explicit LockHoldingChild(const std::string& path) {
    if (::pipe(ready_) != 0 || ::pipe(done_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
      ::flock(fd, LOCK_EX);
      (void)!::write(ready_[1], "x", 1);
      char byte;
      (void)!::read(done_[0], &byte, 1);
      ::_exit(0);
    }
    char byte = 0;
    if (pid_ > 0 && ::read(ready_[0], &byte, 1) != 1) pid_ = -1;
  }
  ~LockHoldingChild() { Release(); }
  LockHoldingChild(const LockHoldingChild&) = delete;
  LockHoldingChild& operator=(const LockHoldingChild&) = delete;

  pid_t pid() const { return pid_; }

  // Lets the child go and waits for it; the lock is free afterwards.
  void Release() {
    if (released_) return;
    released_ = true;
    if (pid_ > 0) {
      (void)!::write(done_[1], "x", 1);
      ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {ready_[0], ready_[1], done_[0], done_[1]}) {
      if (fd >= 0) ::close(fd);
    }
  }

 private:
  int ready_[2] = {-1, -1};
  int done_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool released_ = false;
};

}  // namespace lw::testing
