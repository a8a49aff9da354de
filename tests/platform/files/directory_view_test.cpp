/*
 * Checks entering a folder as one step that yields the resolved path, the file list, the entries
 * and the drive type in one DirectoryView. The folders are real ones in a temporary place, while
 * the mounts come from a made-up MountWorld, so the volumes do not depend on the machine's disks.
 * A call fills the view and returns 1, or returns 0 and leaves it as it was.
 */
#include "platform/files/directory_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/system_volumes.h"
#include "support/temp_folder.h"

namespace lw::files {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteFile;

std::vector<std::string> Texts(const DirectoryView& view) {
  std::vector<std::string> texts;
  for (const DirectoryEntry& entry : view.entries) texts.push_back(DirectoryEntryText(entry));
  return texts;
}

// The fixture world: `stick` in the temporary folder is the mount point of
// a removable USB partition (sysfs says so), and a second partition is
// mounted under /media, offered as a volume.
MountWorld StickWorld(const std::string& base) {
  // The base path goes in unescaped, so it must hold no blank; mountinfo writes a blank as \040,
  // as the last line does.
  std::string mountinfo =
      "1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
      "2 1 8:17 / " +
      base +
      "/stick rw - vfat /dev/sdb1 rw\n"
      "3 1 8:18 / /media/MY\\040DISK rw - ext4 /dev/sdb2 rw\n";
  // Any mount point counts as enterable, since /media/MY DISK need not exist.
  return {{ParseMountInfo(mountinfo), LW_TEST_DATA_DIR "/files/sys"},
          [](const std::string&) { return true; }};
}

class EnterDirectoryTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: folder_, then base_ from it, then world_ from base_.
  // The canonical base makes the mount point match the resolved directory.
  EnterDirectoryTest() : base_(fs::canonical(folder_.path()).string()), world_(StickWorld(base_)) {
    fs::create_directories(folder_.path() / "stick" / "src");
    fs::create_directory(folder_.path() / "-x-");
    WriteFile(folder_.file("stick/main.c"), "int main;\n");
    WriteFile(folder_.file("stick/.hidden.c"), "");
  }

  TempFolder folder_;
  std::string base_;
  MountWorld world_;
};

TEST_F(EnterDirectoryTest, GivesTheFolderItsListsAndItsDriveType) {
  DirectoryView view;
  ASSERT_EQ(EnterDirectory(world_, base_, "stick", view), 1);
  EXPECT_EQ(view.directory, base_ + "/stick");
  EXPECT_TRUE(view.removable);
  EXPECT_EQ(view.files, std::vector<std::string>{"main.c"});
  EXPECT_EQ(Texts(view),
            (std::vector<std::string>{"[..]", "[src]", "[-/-]", "[-/media/MY DISK-]"}));
  EXPECT_EQ(view.entries[0].target, base_);
  EXPECT_EQ(view.entries[1].target, base_ + "/stick/src");

  // The start folder is a field of the view being filled, so its value must not be lost while the
  // view is replaced.
  ASSERT_EQ(EnterDirectory(world_, view.directory, "..", view), 1);
  EXPECT_EQ(view.directory, base_);
  EXPECT_FALSE(view.removable);
  EXPECT_TRUE(view.files.empty());
  // Found by name, as stick is a subdirectory here too and the test fixes no order.
  const DirectoryEntry* dash = nullptr;
  for (const DirectoryEntry& entry : view.entries) {
    if (entry.name == "-x-") dash = &entry;
  }
  ASSERT_NE(dash, nullptr);
  EXPECT_EQ(dash->kind, DirectoryEntryKind::kDirectory);
  EXPECT_EQ(dash->target, base_ + "/-x-");
}

TEST_F(EnterDirectoryTest, AChangeThatFailsChangesNothing) {
  DirectoryView view;
  ASSERT_EQ(EnterDirectory(world_, base_, "stick", view), 1);
  for (const char* path : {"missing", "main.c", "/no/such/folder"}) {
    EXPECT_EQ(EnterDirectory(world_, view.directory, path, view), 0) << path;
    EXPECT_EQ(view.directory, base_ + "/stick") << path;
    EXPECT_TRUE(view.removable) << path;
    EXPECT_EQ(view.files, std::vector<std::string>{"main.c"}) << path;
    // The four are the parent, src, the root and MY DISK.
    EXPECT_EQ(view.entries.size(), 4u) << path;
  }
}

TEST_F(EnterDirectoryTest, TheRootHasNoParentEntry) {
  DirectoryView view;
  ASSERT_EQ(EnterDirectory(world_, base_, "/", view), 1);
  EXPECT_EQ(view.directory, "/");
  // The machine's real root is listed, so its contents are unknown and only the kinds are checked.
  for (const DirectoryEntry& entry : view.entries) {
    EXPECT_NE(entry.kind, DirectoryEntryKind::kParent);
  }
}

}  // namespace
}  // namespace lw::files
