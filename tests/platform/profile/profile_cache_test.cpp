// The cache of settings documents: reused while a file is unchanged, read
// anew once it is replaced or gone, and the same answers as a read without it.
#include "platform/profile/profile_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/profile/private_profile.h"
#include "support/temp_folder.h"

namespace lw::profile {
namespace {

using testing::TempFolder;
using testing::WriteFile;

TEST(ProfileCache, ReusesADocumentUntilItsFileIsReplacedOrGone) {
  TempFolder folder;
  const std::string ini = folder.file("mox.ini");
  WriteFile(ini, "[s]\nk=1\n");
  ProfileCache cache;
  const auto first = cache.Read(ini);
  EXPECT_EQ(cache.Read(ini), first);
  EXPECT_EQ(first->Value("s", "k"), "1");

  ASSERT_EQ(WritePrivateProfileString("s", "k", "2", ini), 1);
  const auto written = cache.Read(ini);
  EXPECT_NE(written, first);
  EXPECT_EQ(written->Value("s", "k"), "2");
  EXPECT_EQ(GetPrivateProfileString("s", "k", "?", ini, &cache), "2");

  std::filesystem::remove(ini);
  EXPECT_EQ(cache.Read(ini)->Value("s", "k"), std::nullopt);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "?", ini, &cache), "?");
  WriteFile(ini, "[s]\nk=3\n");
  EXPECT_EQ(GetPrivateProfileString("s", "k", "?", ini, &cache), "3");
}

// More files than it keeps: each still reads as it is, and as a read
// without the cache gives it.
TEST(ProfileCache, ManyFilesEachReadAsTheyAre) {
  TempFolder folder;
  ProfileCache cache;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 9; ++i) {
      const std::string ini = folder.file(std::to_string(i) + ".ini");
      if (round == 0) WriteFile(ini, "[s]\nk=" + std::to_string(i) + "\n");
      EXPECT_EQ(GetPrivateProfileString("s", "k", "?", ini, &cache), std::to_string(i));
      EXPECT_EQ(GetPrivateProfileKeys("s", ini, &cache), GetPrivateProfileKeys("s", ini));
    }
  }
}

}  // namespace
}  // namespace lw::profile
