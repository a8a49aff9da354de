/*
 * Checks what a folder scan puts into its two lists, files and directories, using real folders
 * made in a temporary place. Lists of several names are sorted before comparing, so the tests rest
 * on no order. A scan returns 1 and replaces both lists, or returns 0 and leaves them alone.
 */
#include "platform/files/directory_listing.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace lw::files {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteFile;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// A socket file bound at `path`; the descriptor is closed, the file stays.
void MakeSocket(const std::string& path) {
  // A failed ASSERT returns from this helper only; the calling test runs on with the failure
  // recorded.
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a short fixed array, so a long temporary path stops here. The strict comparison
  // leaves one byte over: copy writes no terminator, and the zeroed struct supplies it.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

class ListDirectoryTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(ListDirectoryTest, ListsRegularFilesAndSubdirectoriesOnly) {
  const fs::path& dir = folder_.path();
  WriteFile(folder_.file("main.c"), "int main;\n");
  WriteFile(folder_.file("READ ME"), "");
  WriteFile(folder_.file(".hidden.c"), "");
  fs::create_directory(dir / "src");
  fs::create_directory(dir / ".git");
  ASSERT_EQ(::mkfifo(folder_.file("pipe").c_str(), 0600), 0);
  MakeSocket(folder_.file("sock"));
  // Links are judged by what they lead to but hidden by their own name. link-to-hidden.c is listed
  // although its target is hidden, .hidden-link.c is not although main.c is visible; links to the
  // pipe, a device or nothing are left out.
  fs::create_symlink("main.c", dir / "link.c");
  fs::create_symlink(".hidden.c", dir / "link-to-hidden.c");
  fs::create_symlink("pipe", dir / "link-to-pipe");
  fs::create_symlink("missing.c", dir / "dangling.c");
  fs::create_directory_symlink("src", dir / "src-link");
  fs::create_symlink("/dev/null", dir / "device");
  fs::create_symlink("main.c", dir / ".hidden-link.c");

  DirectoryListing listing;
  ASSERT_EQ(ListDirectory(dir.string(), listing), 1);
  EXPECT_EQ(Sorted(listing.files),
            (std::vector<std::string>{"READ ME", "link-to-hidden.c", "link.c", "main.c"}));
  EXPECT_EQ(Sorted(listing.directories), (std::vector<std::string>{"src", "src-link"}));
}

TEST_F(ListDirectoryTest, KeepsTheRawBytesOfANameThatIsNotUtf8) {
  const std::string name = "caf\xE9 \xFF.c";
  WriteFile(folder_.file(name), "x\n");
  fs::create_directory(folder_.path() / "dir\xE9");
  DirectoryListing listing;
  ASSERT_EQ(ListDirectory(folder_.path().string(), listing), 1);
  EXPECT_EQ(listing.files, std::vector<std::string>{name});
  EXPECT_EQ(listing.directories, std::vector<std::string>{"dir\xE9"});
}

TEST_F(ListDirectoryTest, AnEmptyFolderGivesEmptyLists) {
  // Old names in both lists show that a successful scan clears them rather than appending.
  DirectoryListing listing{{"stale"}, {"stale"}};
  ASSERT_EQ(ListDirectory(folder_.path().string(), listing), 1);
  EXPECT_TRUE(listing.files.empty());
  EXPECT_TRUE(listing.directories.empty());
}

TEST_F(ListDirectoryTest, AFolderThatCannotBeReadLeavesTheListingAsItWas) {
  WriteFile(folder_.file("file.c"), "");
  fs::create_directory(folder_.path() / "closed");
  ::chmod(folder_.file("closed").c_str(), 0);
  std::vector<std::string> paths = {folder_.file("missing"), folder_.file("file.c")};
  // Mode 0 does not stop the superuser, so this path is tried only for other users.
  if (::geteuid() != 0) paths.push_back(folder_.file("closed"));
  for (const std::string& path : paths) {
    DirectoryListing listing{{"kept.c"}, {"kept"}};
    EXPECT_EQ(ListDirectory(path, listing), 0) << path;
    EXPECT_EQ(listing.files, std::vector<std::string>{"kept.c"}) << path;
    EXPECT_EQ(listing.directories, std::vector<std::string>{"kept"}) << path;
  }
}

TEST(HiddenName, IsANameBeginningWithADot) {
  EXPECT_TRUE(IsHiddenName(".profile"));
  EXPECT_TRUE(IsHiddenName("."));
  EXPECT_FALSE(IsHiddenName("a.c"));
  EXPECT_FALSE(IsHiddenName(""));
}

}  // namespace
}  // namespace lw::files
