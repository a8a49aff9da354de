/*
 * Decides, each time a waiting writer reports, whether its wait goes on. The elapsed time brings
 * up the wait cursor first, then a question at a threshold that moves on with each Retry;
 * WaitEnded resets both for the next wait.
 */
#include "shell/settings_lock_wait.h"

#include <optional>

#include "common/report_message.h"
#include "platform/profile/lock_holder.h"
#include "platform/ui/wait_cursor.h"

namespace lw {

profile::LockWaitAnswer SettingsLockWait::Waiting(const profile::LockWaitState& state) {
  if (state.waited >= delays_.cursor) ShowCursor();
  if (state.waited < next_question_) return profile::LockWaitAnswer::kWaitOn;

  const MessageStyle style = TaskModal(MessageIcon::kWarning, MessageButtons::kRetryCancel);
  const std::optional<profile::LockHolder> holder = profile::FindLockHolder(state.lock_file);
  const MessageAnswer answer =
      holder ? ReportMessage(sink_, nullptr, kMsgSettingsLockedBy, nullptr, style,
                             NameArg{state.lock_file}, static_cast<int>(holder->pid),
                             holder->command.empty() ? std::string("?") : holder->command)
             : ReportMessage(sink_, nullptr, kMsgSettingsLocked, nullptr, style,
                             NameArg{state.lock_file});
  if (answer != MessageAnswer::kRetry) return profile::LockWaitAnswer::kGiveUp;
  // Counted from the time reported before the question was shown: with the default delays, a Retry
  // at 3100 ms puts the next question at 6100 ms.
  next_question_ = state.waited + delays_.question;
  return profile::LockWaitAnswer::kWaitOn;
}

void SettingsLockWait::WaitEnded() {
  // Matches the BeginWait of ShowCursor; a wait too short for the cursor has none to end.
  if (cursor_shown_) EndWait();
  cursor_shown_ = false;
  next_question_ = delays_.question;
}

void SettingsLockWait::ShowCursor() {
  if (cursor_shown_) return;
  cursor_shown_ = true;
  BeginWait();
}

}  // namespace lw
