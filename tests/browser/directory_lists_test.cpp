// The directory and file lists of the main window as the user works them:
// what is listed, double clicks that change directory, and what a failed
// change leaves.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "browser/browser_state.h"
#include "browser_fixture.h"
#include "common/control_ids.h"

namespace lw::browser_test {
namespace {

namespace fs = std::filesystem;

using DirectoryLists = BrowserTest;

TEST_F(DirectoryLists, ListOnlyRegularFilesThatAreNotHidden) {
  Source("main.c");
  Source(".hidden.c");
  Source("readme");
  ASSERT_EQ(::mkfifo(Path("pipe.c").c_str(), 0600), 0);
  fs::create_directory(Path("dir.c"));
  fs::create_directory(Path(".git"));
  fs::create_symlink(Path("main.c"), Path("link.c"));
  fs::create_symlink(Path("missing.c"), Path("dangling.c"));
  Start();

  EXPECT_EQ(ListTexts(kFileList), (Texts{"link.c", "main.c", "readme"}));
  EXPECT_EQ(ListTexts(kDirectoryList), (Texts{"[-/-]", "[-/media/MY DISK-]", "[..]", "[dir.c]"}));
  EXPECT_EQ(window().GetItemText(kCurrentDirectoryText), base_);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DirectoryLists, FilesSortWithoutCaseAndShowNamesThatAreNotText) {
  for (const char* name : {"b.c", "A.c", "C.c", "a.c", "bad\xE9.c", "tab\t.c"}) Source(name);
  Start();
  EXPECT_EQ(ListTexts(kFileList), (Texts{"A.c", "a.c", "b.c", "bad\\xE9.c", "C.c", "tab\\x09.c"}));
  std::string raw;
  raw = window().list(kFileList).GetRaw(Row(kFileList, "bad\\xE9.c")).value_or("");
  EXPECT_EQ(raw, "bad\xE9.c");
}

TEST_F(DirectoryLists, TypeFilterDecidesWhichFilesShow) {
  for (const char* name : {"main.c", "MAIN.H", "makefile", "notes.txt"}) Source(name);
  struct Case {
    std::string select;
    Texts files;
  } cases[] = {
      {".c=y\n.h=y\n", {"main.c", "MAIN.H"}},
      {".c=y\n.h=n\n", {"main.c"}},
      {".=y\n", {"makefile"}},
      {"*=n\n", {}},
      {".c=n\n*=y\n", {"main.c", "MAIN.H", "makefile", "notes.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    Start(c.select);
    EXPECT_EQ(ListTexts(kFileList), c.files);
    Restart();
  }
}

TEST_F(DirectoryLists, DoubleClicksChangeDirectoryByWhatTheEntryStandsFor) {
  // Names that look like other kinds of entry.
  fs::create_directories(Path("-x-/in]side"));
  Source("-x-/in]side/deep.c");
  Source("-x-/x.c");
  Start();

  DoubleClickEntry(kDirectoryList, "[-x-]");
  EXPECT_EQ(context_.browser.current_directory, Path("-x-"));
  EXPECT_EQ(ListTexts(kFileList), Texts{"x.c"});
  DoubleClickEntry(kDirectoryList, "[in]side]");
  EXPECT_EQ(window().GetItemText(kCurrentDirectoryText), Path("-x-/in]side"));
  EXPECT_EQ(ListTexts(kFileList), Texts{"deep.c"});
  DoubleClickEntry(kDirectoryList, "[..]");
  DoubleClickEntry(kDirectoryList, "[..]");
  EXPECT_EQ(context_.browser.current_directory, base_);
  EXPECT_TRUE(sink.messages.empty());
}

// Keyboard only: Enter on a folder of the directory list enters it; in the
// file list Enter presses Select, which takes the files chosen there.
TEST_F(DirectoryLists, EnterEntersAFolderAndSelectsFiles) {
  fs::create_directories(Path("sub"));
  Source("sub/a.c");
  Source("sub/b.c");
  Start();
  window().SetFocusItem(kDirectoryList);
  const int sub = Row(kDirectoryList, "[sub]");
  View(kDirectoryList)->setCurrentIndex(View(kDirectoryList)->model()->index(0, 0));
  for (int row = 0; row < sub; ++row) Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(context_.browser.current_directory, Path("sub"));
  EXPECT_EQ(ListTexts(kFileList), (Texts{"a.c", "b.c"}));
  window().SetFocusItem(kFileList);
  Key(Qt::Key_Home);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(window().list(kFileList).GetSelCount(), 2);
  Key(Qt::Key_Return);
  EXPECT_EQ(ListTexts(kSelectionList), (Texts{Path("sub/a.c"), Path("sub/b.c")}));
  EXPECT_TRUE(Enabled(kPrintButton));
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DirectoryLists, TheRootHasNoParentEntry) {
  Start();
  DoubleClickEntry(kDirectoryList, "[-/-]");
  EXPECT_EQ(window().GetItemText(kCurrentDirectoryText), "/");
  Texts entries = ListTexts(kDirectoryList);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "[..]"), 0);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "[-/-]"), 1);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "[tmp]"), 1);
}

// A volume whose mount point has a blank is offered as itself, and the
// stick is removable: activation then reads nothing and the close keeps the
// directory saved before.
TEST_F(DirectoryLists, RemovableVolumeStopsRescansAndTheSavedDirectory) {
  fs::create_directory(Path("my stick"));
  Source("my stick/a.c");
  Start();
  EXPECT_EQ(Row(kDirectoryList, "[-/media/MY DISK-]"), 1);
  EXPECT_FALSE(OnRemovableVolume(context_.browser));

  DoubleClickEntry(kDirectoryList, "[my stick]");
  EXPECT_EQ(context_.browser.current_directory, Path("my stick"));
  EXPECT_TRUE(OnRemovableVolume(context_.browser));
  EXPECT_EQ(ListTexts(kFileList), Texts{"a.c"});

  Source("my stick/b.c");
  procedure_.activate(window());
  EXPECT_EQ(ListTexts(kFileList), Texts{"a.c"});
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(ListTexts(kFileList), (Texts{"a.c", "b.c"}));

  window().Close();
  window_ = nullptr;
  EXPECT_NE(Settings().find("directory=" + base_ + "\n"), std::string::npos) << Settings();
}

// A folder that went away after it was listed: the double click changes
// nothing, the volume's type included.
TEST_F(DirectoryLists, FailedChangeChangesNothing) {
  fs::create_directory(Path("my stick"));
  Source("main.c");
  Start();
  ClickEntry(kFileList, "main.c");
  fs::remove(Path("my stick"));

  DoubleClickEntry(kDirectoryList, "[my stick]");
  EXPECT_EQ(context_.browser.current_directory, base_);
  EXPECT_FALSE(OnRemovableVolume(context_.browser));
  EXPECT_EQ(ListTexts(kDirectoryList),
            (Texts{"[-/-]", "[-/media/MY DISK-]", "[..]", "[my stick]"}));
  EXPECT_EQ(ListTexts(kFileList), Texts{"main.c"});
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DirectoryLists, SelectFollowsTheFileListsSelectionUntilARescan) {
  Source("a.c");
  Source("b.c");
  Start();
  EXPECT_FALSE(Enabled(kSelectButton));
  ClickEntry(kFileList, "a.c");
  EXPECT_TRUE(Enabled(kSelectButton));
  ClickEntry(kFileList, "a.c", Qt::ControlModifier);
  EXPECT_FALSE(Enabled(kSelectButton));
  ClickEntry(kFileList, "b.c");

  Source("c.c");
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(ListTexts(kFileList), (Texts{"a.c", "b.c", "c.c"}));
  EXPECT_EQ(window().list(kFileList).GetSelCount(), 0);
  EXPECT_FALSE(Enabled(kSelectButton));
}

// Coming back to the program reads the directory again, so a file made
// meanwhile shows, and the selection made before is kept.
TEST_F(DirectoryLists, ActivationReadsTheDirectoryAgain) {
  Source("a.c");
  Start();
  ClickEntry(kFileList, "a.c");
  Source("b.c");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Reactivate();
  EXPECT_EQ(ListTexts(kFileList), (Texts{"a.c", "b.c"}));
  EXPECT_EQ(window().list(kFileList).GetSelItems(), std::vector<int>{0});
  EXPECT_TRUE(Enabled(kSelectButton));
}

// Of the files selected before, those still there stay selected; the entry
// at the top of the list stays there though files came and went above it.
// With every selected file gone, "&Select" is gray.
TEST_F(DirectoryLists, ActivationKeepsTheSelectedFilesAndTheScrolling) {
  for (int i = 100; i < 300; ++i) Source("f" + std::to_string(i) + ".c");
  Start();
  ui::ListControl& list = window().list(kFileList);
  list.SetTopIndex(Row(kFileList, "f150.c"));
  ASSERT_EQ(list.GetTopIndex(), 50);
  ClickEntry(kFileList, "f151.c");
  ClickEntry(kFileList, "f155.c", Qt::ControlModifier);
  fs::remove(Path("f155.c"));
  fs::remove(Path("f100.c"));
  fs::remove(Path("f101.c"));
  Source("f1000.c");  // sorts before f101.c
  procedure_.activate(window());
  EXPECT_EQ(list.GetCount(), 198);
  EXPECT_EQ(list.GetTopIndex(), Row(kFileList, "f150.c"));
  EXPECT_EQ(list.GetSelItems(), std::vector<int>{Row(kFileList, "f151.c")});
  EXPECT_TRUE(Enabled(kSelectButton));

  fs::remove(Path("f151.c"));
  procedure_.activate(window());
  EXPECT_EQ(list.GetSelCount(), 0);
  EXPECT_FALSE(Enabled(kSelectButton));
  EXPECT_TRUE(sink.messages.empty());
}

// A current folder removed while the user was away: the nearest folder
// above it that is still there is shown, and a message says so.
TEST_F(DirectoryLists, ActivationLeavesAFolderThatIsGone) {
  fs::create_directories(Path("sub/deeper"));
  Source("main.c");
  Start();
  DoubleClickEntry(kDirectoryList, "[sub]");
  DoubleClickEntry(kDirectoryList, "[deeper]");
  fs::remove_all(Path("sub"));
  procedure_.activate(window());
  EXPECT_EQ(context_.browser.current_directory, base_);
  EXPECT_EQ(window().GetItemText(kCurrentDirectoryText), base_);
  EXPECT_EQ(ListTexts(kFileList), Texts{"main.c"});
  EXPECT_EQ(sink.texts(),
            Texts{"The folder " + Path("sub/deeper") + "\nis gone; now showing\n" + base_});
}

// The saved directory is tried first; one that is gone, or no saved one,
// leaves the program in its own current directory.
TEST_F(DirectoryLists, StartsInTheSavedDirectoryOrElseTheCurrentOne) {
  fs::create_directory(Path("sub"));
  Source("sub/x.c");
  const fs::path previous = fs::current_path();
  fs::current_path(Path("sub"));
  for (const std::string& saved : {base_, Path("gone"), std::string()}) {
    SCOPED_TRACE(saved);
    start_directory_ = saved;
    Start();
    EXPECT_EQ(context_.browser.current_directory, saved == base_ ? base_ : Path("sub"));
    EXPECT_EQ(ListTexts(kFileList), saved == base_ ? Texts{} : Texts{"x.c"});
    EXPECT_EQ(window().GetItemText(kCurrentDirectoryText), context_.browser.current_directory);
    Restart();
  }
  fs::current_path(previous);
}

}  // namespace
}  // namespace lw::browser_test
