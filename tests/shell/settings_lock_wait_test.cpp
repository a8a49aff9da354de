// The desktop program's side of a settings write that waits for another
// writer's lock: the hourglass after the first delay, the question after the
// second, asked again after each Retry, and Cancel giving the write up.
#include "shell/settings_lock_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/wait_cursor.h"
#include "support/dialog_actions.h"
#include "support/recording_sink.h"

namespace lw {
namespace {

using namespace std::chrono_literals;
using profile::LockWaitAnswer;
using testing::RecordingSink;
using testing::RecordingWait;

class SettingsLockWaitTest : public ::testing::Test {
 protected:
  SettingsLockWaitTest() { previous_ = SetWaitCursor(&cursor_); }
  ~SettingsLockWaitTest() override { SetWaitCursor(previous_); }

  LockWaitAnswer After(std::chrono::milliseconds waited) {
    return observer_.Waiting({"/nowhere/mox.ini.lock", waited});
  }

  std::vector<std::string> events_;
  RecordingWait cursor_{events_};
  WaitCursor* previous_ = nullptr;
  RecordingSink sink_;
  SettingsLockWait observer_{sink_};
};

TEST_F(SettingsLockWaitTest, ShowsTheWaitThenAsksAndGivesUpOnCancel) {
  sink_.on_message = [&] { events_.push_back("question"); };
  sink_.answers = {MessageAnswer::kRetry, MessageAnswer::kCancel};
  EXPECT_EQ(After(50ms), LockWaitAnswer::kWaitOn);
  EXPECT_EQ(After(450ms), LockWaitAnswer::kWaitOn);
  EXPECT_EQ(events_, std::vector<std::string>{});
  EXPECT_EQ(After(500ms), LockWaitAnswer::kWaitOn);
  EXPECT_EQ(After(2950ms), LockWaitAnswer::kWaitOn);
  EXPECT_EQ(events_, std::vector<std::string>{"wait"});
  // Retry: waited on, and asked again three seconds later.
  EXPECT_EQ(After(3000ms), LockWaitAnswer::kWaitOn);
  EXPECT_EQ(After(5950ms), LockWaitAnswer::kWaitOn);
  EXPECT_EQ(After(6000ms), LockWaitAnswer::kGiveUp);
  observer_.WaitEnded();
  EXPECT_EQ(events_, (std::vector<std::string>{"wait", "question", "question", "end wait"}));
  const std::string question =
      "The settings cannot be saved yet:\n/nowhere/mox.ini.lock\nis locked by another "
      "program.\n\nRetry waits on; Cancel leaves\nthe setting unsaved.";
  EXPECT_EQ(sink_.texts(), (std::vector<std::string>{question, question}));
  EXPECT_EQ(sink_.messages[0].style,
            TaskModal(MessageIcon::kWarning, MessageButtons::kRetryCancel));
  EXPECT_TRUE(sink_.beeps.empty());
}

// Each wait starts afresh: the next one shows the cursor and asks after the
// same delays again.
TEST_F(SettingsLockWaitTest, AWaitThatEndsBeforeTheQuestionAsksNothing) {
  EXPECT_EQ(After(600ms), LockWaitAnswer::kWaitOn);
  observer_.WaitEnded();
  EXPECT_EQ(After(100ms), LockWaitAnswer::kWaitOn);
  observer_.WaitEnded();
  EXPECT_EQ(After(3000ms), LockWaitAnswer::kGiveUp);
  observer_.WaitEnded();
  EXPECT_EQ(events_, (std::vector<std::string>{"wait", "end wait", "wait", "end wait"}));
  EXPECT_EQ(sink_.messages.size(), 1u);
}

}  // namespace
}  // namespace lw
