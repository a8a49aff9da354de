// A writer that tells its caller while it waits for another's lock: the
// caller may give the write up, or wait on until the lock comes free; and
// the holder of the lock, found where the kernel lists it.
#include "platform/profile/lock_wait.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/profile/lock_holder.h"
#include "platform/profile/private_profile.h"
#include "support/lock_holding_child.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

using profile::LockWaitAnswer;
using profile::LockWaitState;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Answers each report with `answer` and counts what it heard.
class RecordingObserver final : public profile::LockWaitObserver {
 public:
  explicit RecordingObserver(std::function<LockWaitAnswer(const LockWaitState&)> answer)
      : answer_(std::move(answer)) {}
  LockWaitAnswer Waiting(const LockWaitState& state) override {
    ++reports;
    lock_file = state.lock_file;
    return answer_(state);
  }
  void WaitEnded() override { ++ends; }

  int reports = 0;
  int ends = 0;
  std::string lock_file;

 private:
  std::function<LockWaitAnswer(const LockWaitState&)> answer_;
};

// A lock on the settings file's lock file, held by an open file of its own
// (flock locks belong to open files, so this process's writer waits too).
class HeldLock {
 public:
  explicit HeldLock(const std::string& path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~HeldLock() { Release(); }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

class LockWait : public ::testing::Test {
 protected:
  TempFolder folder_;
  std::string ini_ = folder_.file("mox.ini");
  std::string lock_ = ini_ + ".lock";
};

TEST_F(LockWait, AFreeLockIsTakenWithoutAWord) {
  RecordingObserver observer([](const LockWaitState&) { return LockWaitAnswer::kGiveUp; });
  EXPECT_EQ(WritePrivateProfileString("s", "k", "1", ini_, &observer), 1);
  EXPECT_EQ(observer.reports, 0);
  EXPECT_EQ(observer.ends, 0);
}

TEST_F(LockWait, AWaitGivenUpFailsTheWriteAndLeavesTheFile) {
  WriteFile(ini_, "[s]\nk=1\n");
  HeldLock held(lock_);
  RecordingObserver observer([](const LockWaitState& state) {
    return state.waited >= std::chrono::milliseconds(200) ? LockWaitAnswer::kGiveUp
                                                          : LockWaitAnswer::kWaitOn;
  });
  EXPECT_EQ(ReplacePrivateProfileSection("s", {}, ini_, &observer), 0);
  EXPECT_GE(observer.reports, 2);
  EXPECT_EQ(observer.ends, 1);
  EXPECT_EQ(observer.lock_file, lock_);
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=1\n");
  // The wait given up keeps nothing once the lock comes free.
  held.Release();
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", ini_), 1);
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=2\n");
}

TEST_F(LockWait, AWriterThatWaitsOnWritesWhenTheLockComesFree) {
  WriteFile(ini_, "[s]\nk=1\n");
  HeldLock held(lock_);
  RecordingObserver observer([&](const LockWaitState&) {
    held.Release();
    return LockWaitAnswer::kWaitOn;
  });
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", ini_, &observer), 1);
  EXPECT_GE(observer.reports, 1);
  EXPECT_EQ(observer.ends, 1);
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=2\n");
}

TEST_F(LockWait, TheHolderIsTheProcessThatHoldsTheLockNotOneThatWaits) {
  testing::LockHoldingChild child(lock_);
  ASSERT_GT(child.pid(), 0);
  const std::optional<profile::LockHolder> holder = profile::FindLockHolder(lock_);
  child.Release();
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(holder->pid, child.pid());
  EXPECT_FALSE(holder->command.empty());
  EXPECT_FALSE(profile::FindLockHolder(lock_).has_value());

  const std::string locks =
      "1: FLOCK  ADVISORY  WRITE 700 fd:01:99 0 EOF\n"
      "2: -> FLOCK  ADVISORY  WRITE 800 00:2d:1234 0 EOF\n"
      "2: FLOCK  ADVISORY  WRITE 900 00:2d:1234 0 EOF\n";
  ASSERT_TRUE(profile::FindLockHolderIn(locks, 0, 0x2d, 1234).has_value());
  EXPECT_EQ(profile::FindLockHolderIn(locks, 0, 0x2d, 1234)->pid, 900);
  EXPECT_EQ(profile::FindLockHolderIn(locks, 0xfd, 1, 99)->pid, 700);
  EXPECT_FALSE(profile::FindLockHolderIn(locks, 0, 0x2d, 99).has_value());
}

}  // namespace
}  // namespace lw
