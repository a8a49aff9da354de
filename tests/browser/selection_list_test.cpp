// The list of files selected for printing as the user fills and empties it,
// the buttons and the menu item that follow it, and the overrides its
// entries own.
#include "browser/selection_list.h"

#include <filesystem>

#include "attributes/file_attributes_table.h"
#include "attributes/listing_attributes.h"
#include "browser/selection_list_source.h"
#include "browser_fixture.h"
#include "common/control_ids.h"
#include "faulty_list_window.h"
#include "shell/start_up.h"

namespace lw::browser_test {
namespace {

class SelectionList : public BrowserTest {
 protected:
  SelectionList() {
    for (const char* name : {"a.c", "b.c", "c.c", "d.c"}) Source(name);
  }

  // Entries a.c to c.c in the selection list.
  void AddThree() {
    ClickEntry(kFileList, "a.c");
    ClickEntry(kFileList, "c.c", Qt::ShiftModifier);
    ClickEntry(kFileList, "b.c", Qt::ControlModifier);
    ClickEntry(kFileList, "b.c", Qt::ControlModifier);
    Click(kSelectButton);
  }
  // Selects entries `first` to `last` of the selection list.
  void Highlight(int first, int last) {
    ClickRow(kSelectionList, first);
    ClickRow(kSelectionList, last, Qt::ShiftModifier);
  }
  // An override of its own for entry `index`.
  int GiveOverride(int index) {
    ListingAttributes attributes;
    SetDefaultAttributes(attributes);
    const int slot = PutFileOverride(context_.sink, context_.file_attributes, -1, attributes);
    context_.browser.selection.at(static_cast<std::size_t>(index)).tag = MakeOverrideTag(slot);
    return slot;
  }
  bool SlotInUse(int slot) {
    const FileAttributesTable& table = context_.file_attributes;
    return static_cast<std::size_t>(slot) < table.slots.size() &&
           (table.slots[static_cast<std::size_t>(slot)].flags & ATTR_IN_USE) != 0;
  }
};

// Files named on the command line join the selection list by their full
// paths; one file opens its folder, and a name that is no file is said.
TEST_F(SelectionList, FilesFromTheCommandLineStartInTheList) {
  std::filesystem::create_directories(Path("sub"));
  Source("sub/e.c");
  Start();
  OpenStartFiles(subsystems_, window(), {Path("a.c"), Path("missing.c"), Path("b.c")});
  EXPECT_EQ(ListTexts(kSelectionList), (Texts{Path("a.c"), Path("b.c")}));
  EXPECT_EQ(sink.texts(), (std::vector<std::string>{"Cannot open " + Path("missing.c")}));
  EXPECT_TRUE(Enabled(kPrintButton));
  EXPECT_EQ(context_.browser.current_directory, base_);

  OpenStartFiles(subsystems_, window(), {Path("sub/e.c")});
  EXPECT_EQ(context_.browser.current_directory, Path("sub"));
  EXPECT_EQ(ListTexts(kFileList), Texts{"e.c"});
  EXPECT_EQ(ListTexts(kSelectionList).back(), Path("sub/e.c"));
}

TEST_F(SelectionList, SelectAppendsFullPathsInTheFileListsOrder) {
  Start();
  EXPECT_FALSE(Enabled(kPrintButton));
  AddThree();
  EXPECT_EQ(ListTexts(kSelectionList), (Texts{Path("a.c"), Path("b.c"), Path("c.c")}));
  EXPECT_EQ(window().list(kFileList).GetSelCount(), 0);
  EXPECT_FALSE(Enabled(kSelectButton));
  EXPECT_TRUE(Enabled(kPrintButton));
  EXPECT_FALSE(Enabled(kUnselectButton));
  EXPECT_EQ(Widget(kFileList), QApplication::focusWidget());
}

TEST_F(SelectionList, DoubleClicksCollectFilesFromSeveralDirectories) {
  std::filesystem::create_directory(Path("lib"));
  Source("lib/util.c");
  Start();
  DoubleClickEntry(kFileList, "d.c");
  DoubleClickEntry(kDirectoryList, "[lib]");
  DoubleClickEntry(kFileList, "util.c");
  DoubleClickEntry(kDirectoryList, "[..]");
  DoubleClickEntry(kFileList, "d.c");
  EXPECT_EQ(ListTexts(kSelectionList), (Texts{Path("d.c"), Path("lib/util.c"), Path("d.c")}));
  EXPECT_TRUE(Enabled(kPrintButton));
}

// Enter in the file list presses "&Select" once it is enabled.
TEST_F(SelectionList, EnterInTheFileListSelects) {
  Start();
  Widget(kFileList)->setFocus();
  Key(Qt::Key_Return);
  EXPECT_TRUE(ListTexts(kSelectionList).empty());
  ClickEntry(kFileList, "b.c");
  Key(Qt::Key_Return);
  EXPECT_EQ(ListTexts(kSelectionList), Texts{Path("b.c")});
  EXPECT_FALSE(Enabled(kSelectButton));
}

TEST_F(SelectionList, UnselectOfEverythingEmptiesTheListAndGraysItsCommands) {
  Start();
  AddThree();
  EXPECT_FALSE(window().IsMenuItemEnabled(kCmdFileAttributes));
  Highlight(0, 2);
  EXPECT_TRUE(Enabled(kUnselectButton));
  EXPECT_TRUE(window().IsMenuItemEnabled(kCmdFileAttributes));

  Click(kUnselectButton);
  EXPECT_TRUE(ListTexts(kSelectionList).empty());
  EXPECT_FALSE(Enabled(kUnselectButton));
  EXPECT_FALSE(Enabled(kPrintButton));
  EXPECT_FALSE(window().IsMenuItemEnabled(kCmdFileAttributes));
  EXPECT_TRUE(sink.messages.empty());
}

// File > Print Preview can be had exactly when Print can.
TEST_F(SelectionList, PrintPreviewIsGrayWhenPrintIs) {
  Start();
  EXPECT_FALSE(window().IsMenuItemEnabled(kCmdPrintPreview));
  AddThree();
  EXPECT_TRUE(window().IsMenuItemEnabled(kCmdPrintPreview));
  Highlight(0, 2);
  Click(kUnselectButton);
  EXPECT_FALSE(Enabled(kPrintButton));
  EXPECT_FALSE(window().IsMenuItemEnabled(kCmdPrintPreview));
}

TEST_F(SelectionList, UnselectRemovesOnlyTheHighlightedEntries) {
  Start();
  AddThree();
  ClickRow(kSelectionList, 0);
  ClickRow(kSelectionList, 2, Qt::ControlModifier);
  Click(kUnselectButton);
  EXPECT_EQ(ListTexts(kSelectionList), Texts{Path("b.c")});
  EXPECT_FALSE(Enabled(kUnselectButton));
  EXPECT_FALSE(window().IsMenuItemEnabled(kCmdFileAttributes));
  EXPECT_TRUE(Enabled(kPrintButton));
}

TEST_F(SelectionList, RemovingAnEntryReleasesOnlyTheSlotItOwns) {
  Start();
  AddThree();
  const int first = GiveOverride(0);
  const int last = GiveOverride(2);
  Highlight(1, 2);
  Click(kUnselectButton);
  EXPECT_EQ(ListTexts(kSelectionList), Texts{Path("a.c")});
  EXPECT_TRUE(SlotInUse(first));
  EXPECT_FALSE(SlotInUse(last));
  EXPECT_EQ(context_.file_attributes.used_count, 1);

  Highlight(0, 0);
  Click(kUnselectButton);
  EXPECT_EQ(context_.file_attributes.used_count, 0);
  EXPECT_EQ(context_.file_attributes.capacity(), 0u);
}

// A deletion the list refuses: reported, the entry keeps its slot, and the
// count stays the list's own, so a print run still reaches every entry.
TEST_F(SelectionList, FailedDeletionKeepsTheEntryItsSlotAndTheCount) {
  Start();
  AddThree();
  const int slot = GiveOverride(2);
  Highlight(1, 2);
  FaultyListWindow faulty(window());
  RemoveSelectedFiles(faulty, context_.sink, context_.browser.selection, context_.file_attributes);
  EXPECT_EQ(sink.texts(),
            (Texts{"Failed to delete item\nfrom list", "Failed to delete item\nfrom list"}));
  EXPECT_EQ(ListTexts(kSelectionList), (Texts{Path("a.c"), Path("b.c"), Path("c.c")}));
  EXPECT_TRUE(SlotInUse(slot));
  EXPECT_TRUE(Enabled(kPrintButton));

  SelectionListSource source(window(), context_.sink, context_.browser.selection,
                             context_.file_attributes);
  EXPECT_EQ(source.Count(), 3);
  std::string text;
  ASSERT_EQ(source.GetText(2, text), 1);
  EXPECT_EQ(text, Path("c.c"));
  EXPECT_EQ(source.GetOverrideTag(2), MakeOverrideTag(slot));
  EXPECT_EQ(source.GetText(3, text), 0);
}

TEST_F(SelectionList, DoubleClickEditsTheAttributesOfTheSelectedEntries) {
  std::vector<Texts> edited;
  subsystems_.edit_selected_file_attributes = [&](ui::Window& window) {
    Texts paths;
    for (int index : window.list(kSelectionList).GetSelItems()) {
      std::string path;
      path = window.list(kSelectionList).GetText(index).value_or("");
      paths.push_back(path);
    }
    edited.push_back(paths);
  };
  Start();
  AddThree();
  QAbstractItemView* view = View(kSelectionList);
  QPoint at = view->visualRect(view->model()->index(1, 0)).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(edited, std::vector<Texts>{Texts{Path("b.c")}});
}

// The print run takes the highlight off first: the menu item goes gray
// with the Unselect button.
TEST_F(SelectionList, ClearingTheHighlightGraysTheMenuItemWithUnselect) {
  Start();
  AddThree();
  Highlight(0, 1);
  SelectionListSource source(window(), context_.sink, context_.browser.selection,
                             context_.file_attributes);
  source.ClearHighlight();
  EXPECT_EQ(window().list(kSelectionList).GetSelCount(), 0);
  EXPECT_FALSE(Enabled(kUnselectButton));
  EXPECT_FALSE(window().IsMenuItemEnabled(kCmdFileAttributes));
  EXPECT_EQ(source.Count(), 3);
}

}  // namespace
}  // namespace lw::browser_test
