#include "platform/files/volumes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/mount_table.h"
#include "support/temp_folder.h"

namespace lw::files {

// Found by the test messages through the record's own namespace.
void PrintTo(const Volume& volume, std::ostream* out) {
  *out << volume.mount_point << (volume.removable ? " removable" : "")
       << (volume.network ? " network" : "");
}

namespace {

const std::string kData = LW_TEST_DATA_DIR "/files";

class FixtureMounts : public ::testing::Test {
 protected:
  FixtureMounts() {
    table_.mounts = ParseMountInfo(testing::ReadFile(kData + "/mountinfo"));
    table_.sys_root = kData + "/sys";
  }

  // Every fixture mount point can be entered except /mnt/locked.
  static bool Enterable(const std::string& path) { return path != "/mnt/locked"; }

  MountTable table_;
};

TEST_F(FixtureMounts, ParsesEachLineWithItsEscapesDecoded) {
  ASSERT_EQ(table_.mounts.size(), 23u);  // the last line does not parse
  const Mount& disk = table_.mounts[10];
  EXPECT_EQ(disk.major, 8u);
  EXPECT_EQ(disk.minor, 17u);
  EXPECT_EQ(disk.mount_point, "/run/media/ann/MY DISK");
  EXPECT_EQ(disk.fs_type, "vfat");
  EXPECT_EQ(disk.source, "/dev/sdb1");
  EXPECT_EQ(table_.mounts[19].mount_point, "/media/ann/back\\slash\ttab");
  EXPECT_EQ(table_.mounts[8].fs_type, "nfs4");
  EXPECT_EQ(table_.mounts[8].source, "server:/export");
}

TEST_F(FixtureMounts, GivesRemovableAndNetworkVolumesUnderTheMountRoots) {
  EXPECT_EQ(FindVolumes(table_, Enterable),
            (std::vector<Volume>{
                {"/mnt/nfs", false, true},                // nfs4 mounted over its automount
                {"/run/media/ann/MY DISK", true, false},  // blank in the mount point
                {"/mnt/data", false, false},              // a partition of a fixed disk
                {"/mnt/cdrom", true, false},              // removable by its block device
                {"/media/share", true, true},             // network, under /media
                {"/mnt/sshfs", false, true},
                {"/mnt/pool", false, false},                   // block-backed, anonymous device
                {"/media/ann/back\\slash\ttab", true, false},  // ext4 over an overlay
            }));
}

// Asking whether an automount point can be entered would trigger its mount
// (and wait for a server); only the volumes themselves are asked about.
TEST_F(FixtureMounts, LeavesOutAutomountsAndPseudoFileSystemsWithoutTouchingThem) {
  std::vector<std::string> asked;
  FindVolumes(table_, [&](const std::string& path) {
    asked.push_back(path);
    return Enterable(path);
  });
  EXPECT_EQ(asked,
            (std::vector<std::string>{"/mnt/nfs", "/run/media/ann/MY DISK", "/mnt/data",
                                      "/mnt/cdrom", "/media/share", "/mnt/sshfs", "/mnt/locked",
                                      "/mnt/pool", "/media/ann/back\\slash\ttab"}));
}

TEST_F(FixtureMounts, AFolderIsRemovableByItsMountPointOrItsBlockDevice) {
  struct Case {
    const char* path;
    bool removable;
  } cases[] = {
      {"/", false},
      {"/home/ann", false},
      {"/run/media/ann/MY DISK", true},
      {"/run/media/ann/MY DISK/photos", true},
      {"/run/media/ann/MY DISKS", false},  // on /run, a tmpfs
      {"/media/ann/back\\slash\ttab/x", true},
      {"/media/share", true},
      {"/media", false},
      {"/mnt/cdrom/boot", true},  // whole removable disk, not under /media
      {"/mnt/data/src", false},   // partition of a fixed disk
      {"/mnt/nfs/x", false},
      {"/mntx", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRemovable(table_, c.path), c.removable) << c.path;
}

TEST_F(FixtureMounts, WithoutSysfsOnlyTheMountRootsMakeAVolumeRemovable) {
  table_.sys_root = kData + "/no-such-sys";
  EXPECT_FALSE(IsRemovable(table_, "/mnt/cdrom"));
  EXPECT_TRUE(IsRemovable(table_, "/run/media/ann/MY DISK"));
}

TEST(MountInfo, SkipsLinesThatDoNotParse) {
  EXPECT_TRUE(ParseMountInfo("").empty());
  EXPECT_TRUE(ParseMountInfo("1 2 x:y / /mnt/a rw - ext4 /dev/sda1 rw\n").empty());
  EXPECT_TRUE(ParseMountInfo("1 2 8:1 / /mnt/a rw shared:1 ext4 /dev/sda1 rw\n").empty());
  std::vector<Mount> mounts = ParseMountInfo(
      "1 2 8:1 / /mnt/a\\040b rw a:1 b:2 - ext4 /dev/sda1 rw\n"
      "1 2 8:1 / /mnt/c rw - ext4\n"
      "3 2 0:9 / /mnt/d\\x rw - 9p host rw");
  ASSERT_EQ(mounts.size(), 2u);
  EXPECT_EQ(mounts[0].mount_point, "/mnt/a b");
  EXPECT_EQ(mounts[0].fs_type, "ext4");
  EXPECT_EQ(mounts[1].mount_point, "/mnt/d\\x");  // no octal escape: kept as it is
  EXPECT_EQ(mounts[1].fs_type, "9p");
}

TEST(CanEnter, AsksForSearchPermission) {
  testing::TempFolder folder;
  EXPECT_TRUE(CanEnter(folder.path().string()));
  EXPECT_FALSE(CanEnter(folder.file("missing")));
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
  ::chmod(folder.path().c_str(), 0600);
  EXPECT_FALSE(CanEnter(folder.path().string()));
}

TEST(MachineMounts, HoldTheRoot) {
  MountTable table = ReadMountTable();
  EXPECT_EQ(table.sys_root, "/sys");
  bool root = false;
  for (const Mount& mount : table.mounts) root = root || mount.mount_point == "/";
  EXPECT_TRUE(root);
}

}  // namespace
}  // namespace lw::files
