// Several processes on one settings file: concurrent writers, a writer
// waiting for the lock, and a writer killed in the middle of its write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/profile/private_profile.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// Each of the two children writes this many keys, so the checks at the end look for 240.
constexpr int kWritesPerProcess = 120;

// Blocks until the child ends. A child ended by a signal gives -1, which is none of the codes the
// tests expect, so a crash fails them too.
int ExitStatus(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProfileProcesses, TwoWritersLoseNoKey) {
  TempFolder folder;
  std::string ini = folder.file("mox.ini");
  WriteFile(ini, "; shared\n[s]\n");
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    // The child has to leave through _exit: falling out of the loop would run the parent's checks
    // and the destructors of its copied locals a second time.
    if (children[c] == 0) {
      int failures = 0;
      for (int i = 0; i < kWritesPerProcess; ++i) {
        // The prefix keeps the two key sets apart (a7 from the first child, b7 from the second),
        // so a missing key can only be a lost update.
        std::string key = std::string(1, static_cast<char>('a' + c)) + std::to_string(i);
        if (!WritePrivateProfileString("s", key, std::to_string(i), ini)) ++failures;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  for (pid_t child : children) EXPECT_EQ(ExitStatus(child), 0);
  for (char prefix : {'a', 'b'}) {
    for (int i = 0; i < kWritesPerProcess; ++i) {
      std::string key = std::string(1, prefix) + std::to_string(i);
      EXPECT_EQ(GetPrivateProfileString("s", key, "?", ini), std::to_string(i)) << key;
    }
  }
  // Without a section the call lists the section names, each ended by a NUL. The length 2 keeps
  // that NUL in the expected string, and a single "s" shows that no second section was made.
  EXPECT_EQ(GetPrivateProfileString(std::nullopt, std::nullopt, std::nullopt, ini),
            std::string("s\0", 2));
}

// Whether /proc/locks shows a process waiting in the kernel for a lock on
// the file with inode `inode`.
bool SomeoneWaitsForTheLock(ino_t inode) {
  std::ifstream locks("/proc/locks");
  // The kernel prints a file as major:minor:inode. The colon and the space stop inode 12 from
  // matching 112 or 123.
  const std::string device_and_inode_end = ":" + std::to_string(inode) + " ";
  std::string line;
  while (std::getline(locks, line)) {
    // The arrow marks a waiting request; the holder's own line has the same inode without it.
    if (line.find("->") != std::string::npos &&
        line.find(device_and_inode_end) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// A writer that finds the lock taken waits for it in the kernel, however
// long the holder keeps it, and then writes.
TEST(ProfileProcesses, AWriterWaitsInTurnForTheLock) {
  if (!std::ifstream("/proc/locks")) GTEST_SKIP() << "no /proc/locks to watch the writer";
  TempFolder folder;
  std::string ini = folder.file("mox.ini");
  WriteFile(ini, "[s]\nk=1\n");
  const std::string lock_path = ini + ".lock";
  int lock = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  struct stat info {};
  ASSERT_EQ(::fstat(lock, &info), 0);

  // A flock lock belongs to the open file description, which fork shares. The parent's close below
  // releases it only because the child has closed its copy.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(lock);  // the lock belongs to the parent's descriptor
    ::_exit(WritePrivateProfileString("s", "k", "2", ini));
  }
  bool waiting = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Ends as soon as the writer is seen waiting; the deadline turns a writer that never waits into
  // a failure instead of a hang.
  while (!waiting && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    waiting = SomeoneWaitsForTheLock(info.st_ino);
  }
  EXPECT_TRUE(waiting);
  EXPECT_EQ(testing::ReadFile(ini), "[s]\nk=1\n");
  ::close(lock);
  // The child exits with the result of the write, so 1 means success here.
  EXPECT_EQ(ExitStatus(child), 1);
  EXPECT_EQ(testing::ReadFile(ini), "[s]\nk=2\n");
}

TEST(ProfileProcesses, AKilledWriterLeavesTheOldOrTheNewFile) {
  TempFolder folder;
  std::string ini = folder.file("mox.ini");
  const std::size_t size = 4 << 20;
  // The values differ in every byte, so a mixture of an old and a new file equals neither.
  const std::string values[] = {std::string(size, 'a'), std::string(size, 'b')};
  WriteFile(ini, "; keep me\n[keep]\nk=1\n[big]\nv=" + values[0] + "\n");
  for (int round = 0; round < 4; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      // The first pass writes the b value and the next the a value, so successive writes change
      // the file. Only the kill ends this loop.
      for (int i = 1;; ++i) {
        WritePrivateProfileString("big", "v", values[i % 2], ini);
        if (i == 1) (void)!::write(ready[1], "x", 1);
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // Waits for the end of the first write, so the delay runs against a writer already at work.
    // With the parent's write end closed, a child that dies early gives 0 here rather than
    // blocking.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // The delays are 1, 4, 7 and 10 ms, to hit different points of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * round + 1));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    std::string value = GetPrivateProfileString("big", "v", "?", ini);
    EXPECT_TRUE(value == values[0] || value == values[1]) << "round " << round;
    EXPECT_EQ(GetPrivateProfileString("keep", "k", "?", ini), "1");
    // The 22 bytes are the comment (10), the section line (7), the key line (4) and the next
    // opening bracket.
    EXPECT_EQ(testing::ReadFile(ini).substr(0, 22), "; keep me\n[keep]\nk=1\n[");
  }
}

}  // namespace
}  // namespace lw
