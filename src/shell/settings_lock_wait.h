// The desktop program's side of a settings write that waits for another
// writer's lock: writers still wait in turn, but the user sees the wait
// and can give the write up.
#pragma once

#include <chrono>

#include "platform/messages/message_sink.h"
#include "platform/profile/lock_wait.h"

namespace lw {

// The wait cursor after `cursor`, and after `question` a question naming
// the lock file and the process that holds it: Retry waits on (and asks
// again after another `question`), Cancel gives the write up, which the
// writer then reports as any write that failed.
class SettingsLockWait final : public profile::LockWaitObserver {
 public:
  struct Delays {
    std::chrono::milliseconds cursor{500};
    std::chrono::milliseconds question{3000};
  };

  // The question goes to `sink`.
  explicit SettingsLockWait(MessageSink& sink) : SettingsLockWait(sink, Delays{}) {}
  SettingsLockWait(MessageSink& sink, Delays delays)
      : sink_(sink), delays_(delays), next_question_(delays.question) {}

  profile::LockWaitAnswer Waiting(const profile::LockWaitState& state) override;
  void WaitEnded() override;

 private:
  void ShowCursor();

  MessageSink& sink_;
  Delays delays_;
  bool cursor_shown_ = false;
  std::chrono::milliseconds next_question_;
};

}  // namespace lw
