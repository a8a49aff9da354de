// Opening sources: regular files only, never waiting, and the reason when a
// file cannot be opened.
#include "platform/files/source_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace lw::files {
namespace {

using ::lw::testing::TempFolder;
using ::lw::testing::WriteFile;

// One path, relative to the test folder unless it begins with a slash, and the reason opening it
// must give; kNone means it opens.
struct FailureCase {
  const char* name;
  OpenFailureReason reason;
};

TEST(OpenRegularFile, GivesTheReasonAFileCannotBeOpened) {
  TempFolder folder;
  const std::filesystem::path dir = folder.path();
  std::filesystem::create_directory(dir / "folder");
  // A blocking open of a FIFO for reading waits for a writer, so an opener that did not avoid this
  // would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir / "gone.c", dir / "dangling.c");
  WriteFile((dir / "locked.c").string(), "x\n");
  std::filesystem::permissions(dir / "locked.c", std::filesystem::perms::none);
  WriteFile((dir / "plain.c").string(), "x\n");
  std::filesystem::create_directory(dir / "closed");
  WriteFile((dir / "closed" / "inside.c").string(), "x\n");
  // The rights go last: inside.c could not be written once the folder is closed.
  std::filesystem::permissions(dir / "closed", std::filesystem::perms::none);

  const FailureCase cases[] = {
      {"folder", OpenFailureReason::kDirectory},
      {"fifo", OpenFailureReason::kNotRegularFile},
      {"/dev/null", OpenFailureReason::kNotRegularFile},
      {"missing.c", OpenFailureReason::kNoSuchFile},
      {"dangling.c", OpenFailureReason::kNoSuchFile},
      {"plain.c/below", OpenFailureReason::kNoSuchFile},
      {"locked.c", OpenFailureReason::kPermissionDenied},
      {"closed/inside.c", OpenFailureReason::kPermissionDenied},
      {"plain.c", OpenFailureReason::kNone},
  };
  for (const FailureCase& c : cases) {
    // Cases named locked or closed rest on permission bits.
    const bool rights = std::string(c.name).find("locked") != std::string::npos ||
                        std::string(c.name).find("closed") != std::string::npos;
    if (rights && ::geteuid() == 0) continue;  // root opens them anyway
    SCOPED_TRACE(c.name);
    const std::string path = c.name[0] == '/' ? c.name : (dir / c.name).string();
    // No case expects kSystemError, so each one passes only if the call writes the reason itself,
    // kNone on success included.
    OpenFailure failure{OpenFailureReason::kSystemError, -1};
    std::unique_ptr<SourceFile> file = OpenRegularFile(path, failure);
    EXPECT_EQ(file != nullptr, c.reason == OpenFailureReason::kNone);
    EXPECT_EQ(failure.reason, c.reason);
  }
}

TEST(OpenRegularFile, ASocketIsNoRegularFile) {
  TempFolder folder;
  const std::string path = folder.file("socket");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The copy below takes size() + 1 bytes to include the terminating null, so the path must be
  // strictly shorter than the array.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  OpenFailure failure;
  EXPECT_EQ(OpenRegularFile(path, failure), nullptr);
  EXPECT_EQ(failure.reason, OpenFailureReason::kNotRegularFile);
  ::close(fd);
}

// Where the file system grants read leases, a file another process holds
// open for writing is refused as such.
TEST(OpenRegularFile, AFileHeldOpenForWritingIsRefused) {
  TempFolder folder;
  const std::string path = folder.file("held.c");
  WriteFile(path, "x\n");
  {
    // A read lease needs a descriptor opened for reading and a file nobody has open for writing,
    // so the probe comes before the writer. Closing the descriptor gives the lease back before the
    // real check.
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const bool leases = ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
    ::close(fd);
    if (!leases) GTEST_SKIP() << "no read leases on " << folder.path();
  }
  // The writer lives to the end of the test, so the file is held open during the call. It belongs
  // to this same process, which counts just as well.
  std::ofstream writer(path, std::ios::app);
  OpenFailure failure;
  EXPECT_EQ(OpenRegularFile(path, failure), nullptr);
  EXPECT_EQ(failure.reason, OpenFailureReason::kHeldForWriting);
}

TEST(OpenRegularFile, OtherErrorsKeepTheSystemsNumber) {
  TempFolder folder;
  // A single name of 300 bytes is over the usual limit of 255. The system's error has no reason of
  // its own here, so it comes through as a number.
  const std::string path = folder.file(std::string(300, 'n'));
  OpenFailure failure;
  EXPECT_EQ(OpenRegularFile(path, failure), nullptr);
  EXPECT_EQ(failure.reason, OpenFailureReason::kSystemError);
  EXPECT_EQ(failure.system_error, ENAMETOOLONG);
}

}  // namespace
}  // namespace lw::files
