/*
 * Checks path joining and parent taking on plain strings, then the resolving of a path against a
 * base folder in a real directory tree. Resolving gives the folder's absolute path, links
 * followed, and returns 1, or returns 0 with the output string untouched. That string starts as
 * "unchanged" in both tests, so a missing write and a stray one both show.
 */
#include "platform/files/directory_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace lw::files {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteFile;

TEST(DirectoryPath, JoinsAndTakesTheParentByWholeComponents) {
  EXPECT_EQ(JoinPath("/", "etc"), "/etc");
  EXPECT_EQ(JoinPath("/home/ann", "a b.c"), "/home/ann/a b.c");
  EXPECT_EQ(JoinPath("/home/ann/", "x"), "/home/ann/x");
  EXPECT_EQ(ParentPath("/home/ann"), "/home");
  EXPECT_EQ(ParentPath("/home"), "/");
  EXPECT_EQ(ParentPath("/"), "/");
}

class ResolveDirectoryTest : public ::testing::Test {
 protected:
  ResolveDirectoryTest() {
    fs::create_directories(folder_.path() / "a" / "b c");
    fs::create_directory_symlink("a", folder_.path() / "to-a");
    WriteFile(folder_.file("file.c"), "");
    // The temporary folder may itself be reached through a link. Resolved paths have links
    // removed, so the expected values must be built on the canonical form.
    base_ = fs::canonical(folder_.path()).string();
  }

  TempFolder folder_;
  std::string base_;
};

TEST_F(ResolveDirectoryTest, GivesTheFolderAsTheFileSystemHasIt) {
  struct Case {
    std::string path;
    std::string expected;
  } cases[] = {
      {"a", base_ + "/a"},
      {"a/", base_ + "/a"},
      {"a/b c", base_ + "/a/b c"},
      {"a/b c/..", base_ + "/a"},
      {"..", fs::path(base_).parent_path().string()},
      {"to-a", base_ + "/a"},
      {"", base_},
      {base_ + "/a", base_ + "/a"},
      {"/", "/"},
      {"/..", "/"},
  };
  for (const Case& c : cases) {
    std::string resolved = "unchanged";
    EXPECT_EQ(ResolveDirectory(base_, c.path, resolved), 1) << c.path;
    EXPECT_EQ(resolved, c.expected) << c.path;
  }
}

TEST_F(ResolveDirectoryTest, AFolderThatCannotBeEnteredChangesNothing) {
  fs::create_directory(folder_.path() / "closed");
  fs::create_directory(folder_.path() / "unreadable");
  ::chmod(folder_.file("closed").c_str(), 0600);
  ::chmod(folder_.file("unreadable").c_str(), 0300);
  // Handled as text, file.c/.. and missing/.. would both shrink to the base folder. They have to
  // fail, because the component before the dots is no folder that can be entered.
  std::vector<std::string> paths = {"missing", "file.c", "file.c/..", base_ + "/missing/.."};
  // Mode 0600 lacks search permission and 0300 lacks read permission; either lack is enough to
  // refuse. Root passes both.
  if (::geteuid() != 0) {
    paths.push_back("closed");
    paths.push_back("unreadable");
  }
  for (const std::string& path : paths) {
    std::string resolved = "unchanged";
    EXPECT_EQ(ResolveDirectory(base_, path, resolved), 0) << path;
    EXPECT_EQ(resolved, "unchanged") << path;
  }
}

TEST(CurrentDirectory, IsTheProcessFolder) {
  EXPECT_EQ(CurrentDirectory(), fs::current_path().string());
}

}  // namespace
}  // namespace lw::files
