/*
 * Checks the reading and writing of INI files through functions modelled on the Windows private
 * profile calls. Most tests write a file byte for byte, make one or more calls, and compare the
 * returned value and the whole file with literals, so a stray change to line ends, comments or
 * order shows up. The later tests turn to the file system: leftover temporaries, lock files,
 * owners, permissions and symbolic links, where a refused write must return 0 and leave the
 * content as it was. Tests that need a second user run the write in a child process.
 */
#include "platform/profile/private_profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/child_user.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

using testing::GiveToChild;
using testing::ReadFile;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteFile;

// Everything in the folder except the lock file.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (!name.ends_with(".lock")) names.push_back(name);
  }
  // The directory iterator gives names in no set order, so they are sorted to be compared with
  // literal lists.
  std::sort(names.begin(), names.end());
  return names;
}

// Gives each test a folder of its own and the path of a settings file in it, which does not exist
// until a test or a write makes it. Read and List turn the two kinds of query into values that are
// easy to compare.
class PrivateProfile : public ::testing::Test {
 protected:
  // The default "?" tells a missing key from an empty value: "k=" reads as "", a key that is not
  // there as "?".
  std::string Read(const std::string& content, const char* section, const char* key) {
    WriteFile(ini_, content);
    return GetPrivateProfileString(section, key, "?", ini_);
  }
  // Without a key the call returns names, each followed by a zero byte; without a section as well,
  // it returns section names. The loop cuts at each zero and goes on one past it, so "ab\0cd\0"
  // gives "ab" and "cd". It relies on the last name having its zero too.
  std::vector<std::string> List(std::optional<std::string_view> section) {
    std::string list = GetPrivateProfileString(section, std::nullopt, std::nullopt, ini_);
    std::vector<std::string> names;
    for (std::size_t pos = 0; pos < list.size();) {
      std::size_t zero = list.find('\0', pos);
      names.push_back(list.substr(pos, zero - pos));
      pos = zero + 1;
    }
    return names;
  }

  TempFolder folder_;
  // Initialized from folder_, so it must stay declared after it.
  std::string ini_ = folder_.file("mox.ini");
};

TEST_F(PrivateProfile, ReadsValuesWithTheWindowsRules) {
  // The less obvious rules in the table: one matching pair of quotes is taken off, so ""x"" reads
  // as "x" with its inner quotes, while mixed quotes or a single one stay. A section name runs to
  // the last closing bracket, so "[a]b]" is "a]b", and a header without one opens no section. Of
  // duplicate keys the first wins, and a second section of the same name is not searched, which is
  // why j is missing there.
  struct Case {
    const char* content;
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"[general]\nclear_after=n\n", "general", "clear_after", "n"},
      {"[General]\nClear_After=n\n", "GENERAL", "clear_after", "n"},
      {"  [ general ]  \n  clear_after  =   n y  \n", "general", "clear_after", "n y"},
      {"[general]\ndirectory=\"/a b/\"\n", "general", "directory", "/a b/"},
      {"[general]\ndirectory='/a b/'\n", "general", "directory", "/a b/"},
      {"[general]\ndirectory=\"\"x\"\"\n", "general", "directory", "\"x\""},
      {"[general]\ndirectory=\"/a b/'\n", "general", "directory", "\"/a b/'"},
      {"[general]\nk=\"\n", "general", "k", "\""},
      {"[general]\n;clear_after=n\n", "general", "clear_after", "?"},
      {"[general]\n  ; clear_after=n\n", "general", "clear_after", "?"},
      {"[general]\nclear_after\n", "general", "clear_after", "?"},
      {"[general]\nk=a=b\n", "general", "k", "a=b"},
      {"[general]\nk=1\nk=2\n", "general", "k", "1"},
      {"[general]\nk=1\n[other]\n[general]\nk=2\nj=3\n", "general", "j", "?"},
      {"k=1\n[general]\n", "general", "k", "?"},
      {"[a]b]\nk=1\n", "a]b", "k", "1"},
      {"[a]x\nk=1\n", "a", "k", "1"},
      {"[a\nk=1\n", "a", "k", "?"},
      {"[general]\r\nk=1\r\nj=2\r\n", "general", "j", "2"},
      {"[general]\rk=1\rj=2\r", "general", "j", "2"},
      {"[general]\nk=1", "general", "k", "1"},
      {"\xEF\xBB\xBF[general]\nk=1\n", "general", "k", "1"},
      {"[general]\nk=\n", "general", "k", ""},
      {"[general]\nk=a\tb\t\n", "general", "k", "a\tb"},
      {"", "general", "k", "?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.content, c.section, c.key), c.expected) << c.content;
  }
}

// The form that returns a string has no buffer to cut the value short.
TEST_F(PrivateProfile, ReadsLongValuesWhole) {
  std::string value(5000, 'x');
  EXPECT_EQ(Read("[s]\nk=" + value + "\n", "s", "k"), value);
}

// Trailing blanks are dropped from the default, and no default means an empty string. Reading must
// not create the file.
TEST_F(PrivateProfile, MissingFileGivesTheDefaultWithoutTrailingBlanks) {
  EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt  ", ini_), "dflt");
  EXPECT_EQ(GetPrivateProfileString("s", "k", std::nullopt, ini_), "");
  EXPECT_TRUE(List("s").empty());
  EXPECT_FALSE(std::filesystem::exists(ini_));
}

// ".c" is left out because it repeats ".C" in another case, and "noequals" because it has no
// equals sign. The later "[SELECT]" adds neither its key nor a second section name.
TEST_F(PrivateProfile, ListsKeysInFileOrderOnce) {
  WriteFile(ini_,
            "[select]\n.h=y\n; .x=y\n.C=n\nnoequals\n.c=y\n*=y\n[other]\nz=1\n[SELECT]\nlate=1\n");
  EXPECT_EQ(List("select"), (std::vector<std::string>{".h", ".C", "*"}));
  EXPECT_EQ(List("missing"), std::vector<std::string>{});
  EXPECT_EQ(List(std::nullopt), (std::vector<std::string>{"select", "other"}));
}

TEST_F(PrivateProfile, FillsABufferAsWindowsDoes) {
  WriteFile(ini_, "[s]\nk=abcdef\n[t]\nab=1\ncd=2\nef=3\n");
  char buffer[4];
  // Four bytes hold three characters and the closing zero, and the count returned leaves that zero
  // out.
  EXPECT_EQ(GetPrivateProfileString("s", "k", "?", buffer, ini_), 3u);
  EXPECT_EQ(std::string(buffer), "abc");

  char list[16];
  // Three names of two letters with a zero each make 9 bytes; one more zero closes the list and is
  // not counted. The comparison takes an explicit length because the text holds zeros.
  EXPECT_EQ(GetPrivateProfileString("t", std::nullopt, std::nullopt, list, ini_), 9u);
  EXPECT_EQ(std::string(list, 10), std::string("ab\0cd\0ef\0\0", 10));

  char small[8];  // room for two names and the closing zero
  // A third name would need 10 bytes with the closing zero, so the list stops after the second
  // instead of cutting a name: 6 bytes counted, and the closing zero at index 6.
  EXPECT_EQ(GetPrivateProfileString("t", std::nullopt, std::nullopt, small, ini_), 6u);
  EXPECT_EQ(std::string(small, 7), std::string("ab\0cd\0\0", 7));
}

// Digits count up to the first other character, so "12ab" is 12. A value without digits gives 0,
// and only a missing key gives the default 7.
TEST_F(PrivateProfile, ReadsNumbers) {
  WriteFile(ini_, "[s]\nn=1440\nm=12ab\nx=abc\n");
  EXPECT_EQ(GetPrivateProfileInt("s", "n", 7, ini_), 1440u);
  EXPECT_EQ(GetPrivateProfileInt("s", "m", 7, ini_), 12u);
  EXPECT_EQ(GetPrivateProfileInt("s", "x", 7, ini_), 0u);
  EXPECT_EQ(GetPrivateProfileInt("s", "none", 7, ini_), 7u);
}

// Each write changes the lines it must and keeps every other byte.
TEST_F(PrivateProfile, WritesKeepCommentsUnknownEntriesAndOrder) {
  WriteFile(ini_,
            "; settings\r\n[general]\r\nmargins=y,n,n,n\r\n; note\r\nloose line\r\n"
            "\r\n[mine]\r\nx = 1\r\n");
  // The steps run on one file, each starting from the result of the one before, so their order
  // matters. A new key goes after the section's last key line, ahead of the comment and loose
  // line, or right after the header when no key is left. A changed line keeps the key's spelling
  // in the file but loses the blanks around "=". A new section is set off by a blank line, which
  // stays when the section is deleted and is not doubled when it is added again.
  struct Step {
    const char* section;
    // No key deletes the whole section, and a key without a value deletes that key.
    std::optional<const char*> key;
    std::optional<const char*> value;
    const char* expected;
  } steps[] = {
      {"general", "reset_dir", "y",
       "; settings\r\n[general]\r\nmargins=y,n,n,n\r\nreset_dir=y\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx = 1\r\n"},
      {"GENERAL", "MARGINS", "n,n,n,n",
       "; settings\r\n[general]\r\nmargins=n,n,n,n\r\nreset_dir=y\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx = 1\r\n"},
      {"select", ".c", "y",
       "; settings\r\n[general]\r\nmargins=n,n,n,n\r\nreset_dir=y\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx = 1\r\n\r\n[select]\r\n.c=y\r\n"},
      {"general", "reset_dir", std::nullopt,
       "; settings\r\n[general]\r\nmargins=n,n,n,n\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx = 1\r\n\r\n[select]\r\n.c=y\r\n"},
      {"select", std::nullopt, std::nullopt,
       "; settings\r\n[general]\r\nmargins=n,n,n,n\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx = 1\r\n\r\n"},
      {"select", "*", "n",
       "; settings\r\n[general]\r\nmargins=n,n,n,n\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx = 1\r\n\r\n[select]\r\n*=n\r\n"},
      {"mine", "x", "2",
       "; settings\r\n[general]\r\nmargins=n,n,n,n\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx=2\r\n\r\n[select]\r\n*=n\r\n"},
      {"general", "margins", std::nullopt,
       "; settings\r\n[general]\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx=2\r\n\r\n[select]\r\n*=n\r\n"},
      {"general", "margins", "y,y,y,y",
       "; settings\r\n[general]\r\nmargins=y,y,y,y\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx=2\r\n\r\n[select]\r\n*=n\r\n"},
      {"nothere", "k", std::nullopt,
       "; settings\r\n[general]\r\nmargins=y,y,y,y\r\n; note\r\nloose line\r\n"
       "\r\n[mine]\r\nx=2\r\n\r\n[select]\r\n*=n\r\n"},
  };
  for (const auto& step : steps) {
    std::optional<std::string_view> key, value;
    if (step.key) key = *step.key;
    if (step.value) value = *step.value;
    EXPECT_EQ(WritePrivateProfileString(step.section, key, value, ini_), 1);
    EXPECT_EQ(ReadFile(ini_), step.expected) << step.section;
  }
}

// Both "[f]" and "[F]" go, and the new section is added at the end. The repeated ".c" keeps its
// first place and takes its last value, so the result is ".c=n,n" and then ".h=n". An empty list
// only deletes, leaving the blank line that stood before the section.
TEST_F(PrivateProfile, ReplacingASectionEqualsDeletingAndWritingEachKey) {
  const std::string start = "[f]\n.c=old\n[g]\nk=1\n[F]\n.x=1\n";
  const std::vector<ProfileEntry> entries = {{".c", "y,n"}, {".h", "n"}, {".c", "n,n"}};
  WriteFile(ini_, start);
  EXPECT_EQ(WritePrivateProfileString("f", std::nullopt, std::nullopt, ini_), 1);
  for (const auto& [key, value] : entries) WritePrivateProfileString("f", key, value, ini_);
  const std::string one_by_one = ReadFile(ini_);
  EXPECT_EQ(one_by_one, "[g]\nk=1\n\n[f]\n.c=n,n\n.h=n\n");

  WriteFile(ini_, start);
  EXPECT_EQ(ReplacePrivateProfileSection("f", entries, ini_), 1);
  EXPECT_EQ(ReadFile(ini_), one_by_one);
  EXPECT_EQ(ReplacePrivateProfileSection("f", {}, ini_), 1);
  EXPECT_EQ(ReadFile(ini_), "[g]\nk=1\n\n");
}

TEST_F(PrivateProfile, ReplacingASectionWithABadEntryWritesNothing) {
  WriteFile(ini_, "[f]\n.c=old\n");
  // The first entry is valid and the second holds a line break. The refusal must cover the whole
  // list, or ".c" would already be changed.
  const std::vector<ProfileEntry> entries = {{".c", "y"}, {".h", "n\n[g]"}};
  EXPECT_EQ(ReplacePrivateProfileSection("f", entries, ini_), 0);
  EXPECT_EQ(ReadFile(ini_), "[f]\n.c=old\n");
}

// The prefix alone does not mark a temporary: ".mox.ini.new-a1B2c3" goes, while
// ".mox.ini.new-keep-this" has the same start and must stay.
TEST_F(PrivateProfile, AWriteRemovesOnlyTheTemporariesOfKilledWriters) {
  WriteFile(ini_, "[s]\nk=1\n");
  WriteFile(folder_.file(".mox.ini.new-a1B2c3"), "[s]\nk=");
  WriteFile(folder_.file("mox.ini.backup"), "mine");
  WriteFile(folder_.file(".mox.ini.new-keep-this"), "mine");
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", ini_), 1);
  EXPECT_EQ(FolderEntries(folder_.path()),
            (std::vector<std::string>{".mox.ini.new-keep-this", "mox.ini", "mox.ini.backup"}));
}

// Writing the value already there and deleting a key that is not there both succeed. Neither needs
// a new file, so the cleanup must not depend on one being written.
TEST_F(PrivateProfile, AWriteThatChangesNothingStillRemovesTheTemporariesOfKilledWriters) {
  WriteFile(ini_, "[s]\nk=1\n");
  WriteFile(folder_.file(".mox.ini.new-a1B2c3"), "[s]\nk=");
  EXPECT_EQ(WritePrivateProfileString("s", "k", "1", ini_), 1);
  EXPECT_EQ(WritePrivateProfileString("s", "none", std::nullopt, ini_), 1);
  EXPECT_EQ(FolderEntries(folder_.path()), std::vector<std::string>{"mox.ini"});
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=1\n");
}

// A file replaced by another writer is read anew, even when the new one has
// the old one's size and modification time.
TEST_F(PrivateProfile, AReplacedFileIsReadAnew) {
  WriteFile(ini_, "[s]\nk=1\n");
  EXPECT_EQ(GetPrivateProfileString("s", "k", "?", ini_), "1");
  struct stat old_info {};
  ASSERT_EQ(::stat(ini_.c_str(), &old_info), 0);
  const std::string other = folder_.file("other.ini");
  WriteFile(other, "[s]\nk=2\n");
  // Both contents are 8 bytes long. With the times copied as well, size and modification time
  // cannot tell the files apart, and the rename then puts a different file under the same path.
  const timespec times[2] = {old_info.st_atim, old_info.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
  ASSERT_EQ(::rename(other.c_str(), ini_.c_str()), 0);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "?", ini_), "2");
  EXPECT_EQ(GetPrivateProfileString("s", std::nullopt, std::nullopt, ini_), std::string("k\0", 2));

  // A write of this process is read back at once.
  EXPECT_EQ(WritePrivateProfileString("s", "k", "3", ini_), 1);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "?", ini_), "3");
  // Content remembered from an earlier read must not outlive the file either.
  std::filesystem::remove(ini_);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "?", ini_), "?");
}

// The child is another user than the lock file's owner (as root, nobody;
// otherwise the owner, with the lock file made read-only), who owns the
// settings file.
TEST_F(PrivateProfile, ALockFileLeftByAnotherUserBlocksNoWriter) {
  // Opened to all users so that the child can create and rename files beside the settings file.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::all);
  WriteFile(ini_, "[s]\nk=1\n");
  GiveToChild(ini_);
  const std::string lock = ini_ + ".lock";
  WriteFile(lock, "");
  std::filesystem::permissions(lock, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  EXPECT_EQ(RunInChild([&] { return WritePrivateProfileString("s", "k", "2", ini_); }), 1);
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=2\n");
}

// The folder is writable, so a rename over the file would succeed whatever the file's own mode.
// The refusal has to come from the file's permissions, and the read-only mode must still stand
// afterwards.
TEST_F(PrivateProfile, AFileThisUserMayNotWriteIsNotReplaced) {
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::all);
  WriteFile(ini_, "[s]\nk=1\n");
  GiveToChild(ini_);
  std::filesystem::permissions(ini_, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  EXPECT_EQ(RunInChild([&] { return WritePrivateProfileString("s", "k", "2", ini_); }), 0);
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=1\n");
  EXPECT_EQ(FolderEntries(folder_.path()), std::vector<std::string>{"mox.ini"});
  EXPECT_EQ(std::filesystem::status(ini_).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);
}

// Deleting a key removes "k" and "K" but only in the first matching section, so "k=5" under "[S]"
// stays. Deleting the section then removes both "[s]" and "[S]".
TEST_F(PrivateProfile, DeletesEveryDuplicateOfAKeyOrSection) {
  WriteFile(ini_, "[s]\nk=1\nj=2\nK=3\n[t]\nk=4\n[S]\nk=5\n");
  EXPECT_EQ(WritePrivateProfileString("s", "k", std::nullopt, ini_), 1);
  EXPECT_EQ(ReadFile(ini_), "[s]\nj=2\n[t]\nk=4\n[S]\nk=5\n");
  EXPECT_EQ(WritePrivateProfileString("s", std::nullopt, std::nullopt, ini_), 1);
  EXPECT_EQ(ReadFile(ini_), "[t]\nk=4\n");
}

TEST_F(PrivateProfile, EndsAnUnterminatedLastLineBeforeAddingOne) {
  WriteFile(ini_, "[s]\nk=1");
  EXPECT_EQ(WritePrivateProfileString("s", "j", "2", ini_), 1);
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=1\nj=2\n");
  // With lone carriage returns in the file, the same one byte ends the open line, makes the blank
  // line before the new section and ends the added lines.
  WriteFile(ini_, "[s]\rk=1");
  EXPECT_EQ(WritePrivateProfileString("t", "j", "2", ini_), 1);
  EXPECT_EQ(ReadFile(ini_), "[s]\rk=1\r\r[t]\rj=2\r");
}

TEST_F(PrivateProfile, KeepsAByteOrderMarkAndBinaryBytes) {
  // The length is given because the text holds a zero byte: 3 bytes of mark, 4 of "k=1", 5 of
  // binary and 8 of section make 20. Deleting the section leaves the first 12.
  std::string junk("\xEF\xBB\xBFk=1\n\x01\x02\0\xFF\n[s]\nk=1\n", 20);
  WriteFile(ini_, junk);
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", ini_), 1);
  EXPECT_EQ(ReadFile(ini_), std::string("\xEF\xBB\xBFk=1\n\x01\x02\0\xFF\n[s]\nk=2\n", 20));
  EXPECT_EQ(WritePrivateProfileString("s", std::nullopt, std::nullopt, ini_), 1);
  EXPECT_EQ(ReadFile(ini_), std::string("\xEF\xBB\xBFk=1\n\x01\x02\0\xFF\n", 12));
}

// Deleting from a file that does not exist succeeds, as there is nothing to remove, and must not
// leave an empty file behind.
TEST_F(PrivateProfile, CreatesAMissingFileOnlyWhenThereIsSomethingToWrite) {
  EXPECT_EQ(WritePrivateProfileString("s", std::nullopt, std::nullopt, ini_), 1);
  EXPECT_FALSE(std::filesystem::exists(ini_));
  EXPECT_EQ(WritePrivateProfileString("general", "clear_after", "n", ini_), 1);
  EXPECT_EQ(ReadFile(ini_), "[general]\nclear_after=n\n");
}

TEST_F(PrivateProfile, RefusesWhatCannotBeOneLine) {
  WriteFile(ini_, "[s]\nk=1\n");
  // Written out, these would read back as something else: a line break in a value could start a
  // section of its own, "a=b" would become the key "a", ";k" a comment and "[t]" a header. Empty
  // or blank names and zero bytes are refused too.
  struct Case {
    std::string section;
    std::optional<std::string> key;
    std::optional<std::string> value;
  } cases[] = {
      {"s", "k", "1\n[t]\nk=2"},
      {"s", "k", "a\rb"},
      {"s", "a\nb", "1"},
      {"s\n", "k", "1"},
      {"s", "a=b", "1"},
      {"s", "[t]", "1"},
      {"s", ";k", "1"},
      {"[s", "k", "1"},
      {"s", "", "1"},
      {"  ", "k", "1"},
      {"s", "k", std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    std::optional<std::string_view> key, value;
    if (c.key) key = *c.key;
    if (c.value) value = *c.value;
    EXPECT_EQ(WritePrivateProfileString(c.section, key, value, ini_), 0) << c.section;
  }
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=1\n");
}

// The new content must reach the file the link names. Replacing the path itself would turn the
// link into a plain file and leave real.ini old.
TEST_F(PrivateProfile, WritesThroughASymbolicLink) {
  std::string real = folder_.file("real.ini");
  WriteFile(real, "[s]\nk=1\n");
  std::filesystem::create_symlink(real, ini_);
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", ini_), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(ini_));
  EXPECT_EQ(ReadFile(real), "[s]\nk=2\n");
}

// A link is followed only when it, every link after it and the file it
// ends at belong to this user or to root; else whoever controls the folder
// could make root's write replace any file. Only root can give the files
// away to see this.
TEST_F(PrivateProfile, FollowsOnlyLinksOfThisUserOrRootToTheirFiles) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  const uid_t root = 0, other = testing::kNobody;
  struct Case {
    const char* what;
    // Owners of the three parts of the chain mox.ini, second.ini, target.ini. Each refused case
    // changes just one of them, so each check is tested alone.
    uid_t link, second_link, target;
    bool written;
  } cases[] = {
      {"everything root's", root, root, root, true},
      {"the link another user's", other, root, root, false},
      {"a link on the way another user's", root, other, root, false},
      {"the file another user's", root, root, other, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string target = folder.file("target.ini"), second = folder.file("second.ini"),
                      link = folder.file("mox.ini");
    WriteFile(target, "[s]\nk=1\n");
    std::filesystem::create_symlink(target, second);
    std::filesystem::create_symlink(second, link);
    ASSERT_EQ(::chown(target.c_str(), c.target, c.target), 0);
    // lchown changes the link itself, where chown would follow it and change the target's owner.
    ASSERT_EQ(::lchown(second.c_str(), c.second_link, c.second_link), 0);
    ASSERT_EQ(::lchown(link.c_str(), c.link, c.link), 0);
    EXPECT_EQ(WritePrivateProfileString("s", "k", "2", link), c.written ? 1 : 0);
    EXPECT_EQ(ReadFile(target), c.written ? "[s]\nk=2\n" : "[s]\nk=1\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(FolderEntries(folder.path()),
              (std::vector<std::string>{"mox.ini", "second.ini", "target.ini"}));
  }
}

// A lock file that is a symbolic link is not followed: the write would
// otherwise make or open the file it names.
TEST_F(PrivateProfile, ALockFileThatIsALinkRefusesTheWrite) {
  WriteFile(ini_, "[s]\nk=1\n");
  const std::string elsewhere = folder_.file("elsewhere");
  std::filesystem::create_symlink(elsewhere, ini_ + ".lock");
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", ini_), 0);
  // symlink_status does not follow links, so anything at all made under that name would be seen.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(elsewhere)));
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=1\n");
}

TEST_F(PrivateProfile, FailsQuietlyWhereTheFolderCannotBeWritten) {
  EXPECT_EQ(WritePrivateProfileString("s", "k", "1", folder_.file("missing/mox.ini")), 0);
  // No file named: nothing is made in the working folder.
  const std::filesystem::path working = std::filesystem::current_path();
  // The working folder belongs to the whole process, so it is set back right after the call,
  // before the checks.
  std::filesystem::current_path(folder_.path());
  EXPECT_EQ(WritePrivateProfileString("s", "k", "1", ""), 0);
  std::filesystem::current_path(working);
  // Checked by name, since FolderEntries leaves out names ending in ".lock". An empty path with
  // the lock suffix added would give just this name.
  EXPECT_FALSE(std::filesystem::exists(folder_.file(".lock")));
  // Here a plain file stands where the path needs a folder, and next a folder stands where the
  // settings file should be. Both must come through unchanged.
  WriteFile(folder_.file("plain"), "x");
  EXPECT_EQ(WritePrivateProfileString("s", "k", "1", folder_.file("plain/mox.ini")), 0);
  std::filesystem::create_directory(folder_.file("dir.ini"));
  EXPECT_EQ(WritePrivateProfileString("s", "k", "1", folder_.file("dir.ini")), 0);
  EXPECT_EQ(FolderEntries(folder_.path()), (std::vector<std::string>{"dir.ini", "plain"}));
  EXPECT_EQ(ReadFile(folder_.file("plain")), "x");
}

TEST_F(PrivateProfile, FailsQuietlyInAReadOnlyFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
  WriteFile(ini_, "[s]\nk=1\n");
  // Reading and entering stay allowed but creating files does not, so neither a lock file nor a
  // temporary can be made.
  std::filesystem::permissions(
      folder_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", ini_), 0);
  // Write permission is given back so that the folder can be emptied and removed after the test.
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadFile(ini_), "[s]\nk=1\n");
  EXPECT_EQ(FolderEntries(folder_.path()), std::vector<std::string>{"mox.ini"});
}

}  // namespace
}  // namespace lw
