/*
 * Checks that the volume list and the removable test answer from the MountWorld they are handed,
 * and that the machine's own world does not show the fixture's disk.
 */
#include "platform/files/system_volumes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace lw::files {
namespace {

TEST(SystemVolumes, AFixtureWorldStandsInForTheMachineWhileInScope) {
  testing::TempFolder folder;
  const std::string disk = folder.file("MY DISK");
  std::string mountinfo =
      "1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
      "2 1 8:17 / /media/MY\\040DISK rw - vfat /dev/sdb1 rw\n"
      "3 1 0:40 / /mnt/ram rw - tmpfs tmpfs rw\n";
  {
    // The sys folder is never created, so the disk counts as removable by its place under /media
    // alone.
    const MountWorld world{{ParseMountInfo(mountinfo), folder.file("sys")},
                           [](const std::string&) { return true; }};
    std::vector<Volume> volumes = SystemVolumes(world);
    // The root and the tmpfs are left out.
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].mount_point, "/media/MY DISK");
    EXPECT_TRUE(volumes[0].removable);
    EXPECT_TRUE(IsRemovableFolder(world, "/media/MY DISK/src"));
    EXPECT_FALSE(IsRemovableFolder(world, "/home"));
  }
  for (const Volume& volume : SystemVolumes(ReadMountWorld())) {
    EXPECT_NE(volume.mount_point, "/media/MY DISK");
  }
}

}  // namespace
}  // namespace lw::files
