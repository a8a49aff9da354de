/*
 * Checks the list of entries made from a folder path, its subdirectory names and a set of volumes:
 * which entries appear, in what order, with which target and text. Show flattens the entries into
 * comparable records, so one comparison covers all of that. The paths are plain strings, and the
 * tests create none of these folders.
 */
#include "platform/files/directory_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw::files {
namespace {

struct Shown {
  DirectoryEntryKind kind;
  std::string target;
  std::string text;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> Show(const std::vector<DirectoryEntry>& entries) {
  std::vector<Shown> shown;
  for (const DirectoryEntry& entry : entries) {
    shown.push_back({entry.kind, entry.target, DirectoryEntryText(entry)});
  }
  return shown;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << static_cast<int>(shown.kind) << " " << shown.target << " " << shown.text;
}

using Kind = DirectoryEntryKind;

TEST(DirectoryEntries, ParentSubdirectoriesRootAndVolumesWithTheirTargets) {
  std::vector<Volume> volumes = {{"/media/ann/MY DISK", true, false}, {"/mnt/nfs", false, true}};
  // The subdirectory -x- shows as [-x-], shaped just like a volume, so only kind and target tell
  // the two apart. The byte E9 stays raw in the target while the text spells it out.
  EXPECT_EQ(Show(DirectoryEntries("/home/ann", {"src", "-x-", "a]b", "caf\xE9"}, volumes)),
            (std::vector<Shown>{
                {Kind::kParent, "/home", "[..]"},
                {Kind::kDirectory, "/home/ann/src", "[src]"},
                {Kind::kDirectory, "/home/ann/-x-", "[-x-]"},
                {Kind::kDirectory, "/home/ann/a]b", "[a]b]"},
                {Kind::kDirectory, "/home/ann/caf\xE9", "[caf\\xE9]"},
                {Kind::kVolume, "/", "[-/-]"},
                {Kind::kVolume, "/media/ann/MY DISK", "[-/media/ann/MY DISK-]"},
                {Kind::kVolume, "/mnt/nfs", "[-/mnt/nfs-]"},
            }));
}

TEST(DirectoryEntries, TheRootHasNoParent) {
  EXPECT_EQ(
      Show(DirectoryEntries("/", {"etc"}, {})),
      (std::vector<Shown>{{Kind::kDirectory, "/etc", "[etc]"}, {Kind::kVolume, "/", "[-/-]"}}));
  EXPECT_EQ(Show(DirectoryEntries("/etc", {}, {})),
            (std::vector<Shown>{{Kind::kParent, "/", "[..]"}, {Kind::kVolume, "/", "[-/-]"}}));
}

TEST(DirectoryEntries, KeepTheRawNameOfASubdirectory) {
  // The root gets no parent entry, so front() is the subdirectory.
  std::vector<DirectoryEntry> entries = DirectoryEntries("/", {"dir\xFF"}, {});
  EXPECT_EQ(entries.front().name, "dir\xFF");
  EXPECT_EQ(entries.front().target, "/dir\xFF");
}

}  // namespace
}  // namespace lw::files
