/*
 * Checks which settings and help files are chosen for a given executable path. The settings come
 * from the folder named by LISTWRIGHT_CONFIG_DIR, from a mox.ini beside the executable that the
 * user may write, or else from the user's configuration folder under XDG_CONFIG_HOME or HOME. Each
 * test arranges folders, permissions and variables inside a temporary folder and builds the paths
 * afresh after every change, since the answer depends on the state of the disk and the environment
 * at that moment.
 */
#include "platform/profile/file_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/settings_fields.h"
#include "settings_fixture.h"
#include "support/child_user.h"

namespace lw {
namespace {

using testing::ReadFile;
using testing::RunInChild;
using testing::ScopedEnvironment;
using testing::TempFolder;
using testing::WriteFile;

// folder_ comes first because the variables below are set to paths inside it.
// LISTWRIGHT_CONFIG_DIR is unset so that a value from the developer's own session cannot decide
// the results.
class FilePaths : public ::testing::Test {
 protected:
  // Only the home folder is made. The configuration folder stays missing so that a test can see
  // when it first appears.
  FilePaths() { std::filesystem::create_directories(folder_.path() / "home"); }

  TempFolder folder_;
  ScopedEnvironment config_dir_{"LISTWRIGHT_CONFIG_DIR", std::nullopt};
  ScopedEnvironment xdg_{"XDG_CONFIG_HOME", folder_.file("config")};
  ScopedEnvironment home_{"HOME", folder_.file("home")};
};

TEST_F(FilePaths, TheEnvironmentNamesTheFolderOutright) {
  ScopedEnvironment named("LISTWRIGHT_CONFIG_DIR", folder_.file("named"));
  EXPECT_EQ(BuildFilePaths(folder_.file("bin/listwright")).settings_path,
            folder_.file("named/mox.ini"));
}

// A writable folder alone is no reason: a run as root from an installed
// folder would leave settings there that no other user could save.
TEST_F(FilePaths, AWritableSettingsFileBesideTheExecutableIsAPortableInstall) {
  std::filesystem::create_directory(folder_.path() / "bin");
  EXPECT_EQ(BuildFilePaths(folder_.file("bin/listwright")).settings_path,
            folder_.file("config/listwright/mox.ini"));
  // Building the paths must not create the file, or the next run would take the folder for a
  // portable install.
  EXPECT_FALSE(std::filesystem::exists(folder_.file("bin/mox.ini")));
  // An empty file is enough: its presence decides, not its content.
  WriteFile(folder_.file("bin/mox.ini"), "");
  EXPECT_EQ(BuildFilePaths(folder_.file("bin/listwright")).settings_path,
            folder_.file("bin/mox.ini"));
}

// Run by another user (as root: nobody; else the owner, with the file made
// read-only), a mox.ini beside the executable that the user may not write
// is not used.
TEST_F(FilePaths, ASettingsFileThisUserMayNotWriteIsNotUsed) {
  // The other user needs execute permission here to reach bin at all. Without it the file would be
  // passed over for being out of reach, and the test would pass without trying the write
  // permission.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all |
                                                   std::filesystem::perms::group_exec |
                                                   std::filesystem::perms::others_exec);
  std::filesystem::create_directory(folder_.path() / "bin");
  WriteFile(folder_.file("bin/mox.ini"), "");
  std::filesystem::permissions(folder_.file("bin/mox.ini"),
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read);
  // The comparison is made in the child, under the other user's rights, and its result comes back
  // as 1 for true.
  EXPECT_EQ(RunInChild([&] {
              return BuildFilePaths(folder_.file("bin/listwright")).settings_path ==
                     folder_.file("config/listwright/mox.ini");
            }),
            1);
}

// The folder is made by the first write that has something to write, not
// by a run that only reads the settings.
TEST_F(FilePaths, OtherwiseTheUsersConfigurationFolderIsUsedAndMadeByTheFirstWrite) {
  const SettingsFiles files = BuildFilePaths(folder_.file("missing/listwright"));
  EXPECT_EQ(files.settings_path, folder_.file("config/listwright/mox.ini"));
  EXPECT_FALSE(std::filesystem::exists(folder_.file("config")));
  // Removing a key from a file that does not exist succeeds without making the folder; the write
  // of "n" below is the first that needs it.
  EXPECT_EQ(WriteSetting(files, "general", "clear_after", std::nullopt), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_.file("config")));
  EXPECT_EQ(WriteSetting(files, "general", "clear_after", "n"), 1);
  EXPECT_EQ(ReadFile(folder_.file("config/listwright/mox.ini")), "[general]\nclear_after=n\n");
  // The new folder is open to its owner alone, with no access for group or others.
  EXPECT_EQ(std::filesystem::status(folder_.file("config/listwright")).permissions(),
            std::filesystem::perms::owner_all);

  // A relative path is treated like an unset variable: both lead to .config under HOME.
  ScopedEnvironment relative("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(BuildFilePaths(folder_.file("missing/listwright")).settings_path,
            folder_.file("home/.config/listwright/mox.ini"));
  ScopedEnvironment unset("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(BuildFilePaths(folder_.file("missing/listwright")).settings_path,
            folder_.file("home/.config/listwright/mox.ini"));
}

TEST_F(FilePaths, AReadOnlyFolderWithSettingsIsAPortableInstall) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
  std::filesystem::create_directory(folder_.path() / "bin");
  // Had this call left a mox.ini in the still writable folder, the check after the permission
  // change would find a portable install.
  BuildFilePaths(folder_.file("bin/listwright"));
  std::filesystem::permissions(folder_.path() / "bin", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
  EXPECT_EQ(BuildFilePaths(folder_.file("bin/listwright")).settings_path,
            folder_.file("config/listwright/mox.ini"));
  // The folder is opened just long enough to put the file in, then closed again. The last check
  // shows that write permission on the file counts, not on the folder holding it.
  std::filesystem::permissions(folder_.path() / "bin", std::filesystem::perms::owner_all);
  WriteFile(folder_.file("bin/mox.ini"), "");
  std::filesystem::permissions(folder_.path() / "bin", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
  EXPECT_EQ(BuildFilePaths(folder_.file("bin/listwright")).settings_path,
            folder_.file("bin/mox.ini"));
}

// With no help file beside the executable, the path leads from bin's parent into share/listwright,
// and it is returned although nothing exists there. A file beside the executable takes precedence
// as soon as it appears.
TEST_F(FilePaths, TheHelpFileIsBesideTheExecutableOrInTheDataFolder) {
  std::filesystem::create_directory(folder_.path() / "bin");
  EXPECT_EQ(BuildFilePaths(folder_.file("bin/listwright")).help_path,
            folder_.file("share/listwright/mox.hlp"));
  WriteFile(folder_.file("bin/mox.hlp"), "<html></html>");
  EXPECT_EQ(BuildFilePaths(folder_.file("bin/listwright")).help_path, folder_.file("bin/mox.hlp"));
}

}  // namespace
}  // namespace lw
