// Runs part of a test in a child process as a user other than the owner of
// the test's files where that matters: as nobody when the tests run as root
// (permission bits do not stop the superuser), else as the same user, whose
// files the test makes read-only.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace lw::testing {

inline constexpr uid_t kNobody = 65534;

inline bool RunningAsRoot() {
  return ::geteuid() == 0;
}

// The exit status of `body()` run in a child process (as nobody when this
// process is root); -1 when the child did not exit by itself, 250 when it
// could not become nobody.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (RunningAsRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(250);
    }
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives `path` to the user that RunInChild runs as.
inline void GiveToChild(const std::string& path) {
  if (RunningAsRoot()) (void)!::chown(path.c_str(), kNobody, kNobody);
}

}  // namespace lw::testing
