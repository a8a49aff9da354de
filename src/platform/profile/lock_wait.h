// What a writer of a settings file tells while it waits for another
// writer's lock, and how the caller answers: the desktop program shows the
// wait and lets the user give up, a caller without an observer just waits.
#pragma once

#include <chrono>
#include <string>

namespace lw::profile {

// How long a writer has waited, and for which lock file.
struct LockWaitState {
  std::string lock_file;
  std::chrono::milliseconds waited{0};
};

enum class LockWaitAnswer { kWaitOn, kGiveUp };

class LockWaitObserver {
 public:
  virtual ~LockWaitObserver() = default;
  // Called about every kLockWaitTick while the lock is held by another;
  // kGiveUp abandons the write, which then fails with the file unchanged.
  virtual LockWaitAnswer Waiting(const LockWaitState& state) = 0;
  // Called once after the last Waiting, when the lock was taken or the
  // write given up.
  virtual void WaitEnded() = 0;
};

inline constexpr std::chrono::milliseconds kLockWaitTick{50};

}  // namespace lw::profile
