// The type boxes of the main window, "Show all files" and the dialog
// "File Type Selection", worked as the user works them.
#include <filesystem>

#include "browser/type_filter.h"
#include "browser_fixture.h"
#include "common/control_ids.h"
#include "platform/messages/message_sink.h"

namespace lw::browser_test {
namespace {

using ui::qt::QtWindow;

// Fixture with one file each of types .c, .h and .txt. Start takes the lines of the [select]
// section and, optionally, further settings. Ids run in parallel: main window box 1002, dialog key
// field 4302 and dialog check box 4402 all belong to filter entry 1.
class TypeFilterUi : public BrowserTest {
 protected:
  TypeFilterUi() {
    for (const char* name : {"main.c", "main.h", "notes.txt"}) Source(name);
  }

  // Opens the dialog with its key and runs `actions` in it; the dialog must
  // be closed when they are done.
  void InDialog(const std::function<void(QtWindow&)>& actions) {
    // Set by the handler, so that a key that opens no dialog fails the test instead of silently
    // skipping the checks in `actions`.
    bool ran = false;
    // The handler has to be in place before the key is sent, because `ran` is checked as soon as
    // Key returns.
    WhenDialogShows([&](QWidget* modal) {
      ran = true;
      actions(DialogWindow(modal));
      // A dialog left open is a failure, but it is cancelled here as well so that the rest of the
      // test can go on. This also covers an ASSERT that fails inside `actions`, since that returns
      // from the lambda alone.
      if (QApplication::activeModalWidget() == modal) {
        ADD_FAILURE() << "the dialog is still open";
        ClickControl(DialogWindow(modal), kIdCancel);
      }
    });
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(ran);
    Reactivate();
  }

  std::string Caption(int box) { return window().GetItemText(box); }
  bool Checked(int box) { return window().check(box).checked(); }
  // Returns the [select] section of the settings file with its header, or "(none)" if there is
  // none. The search for the next header starts at `at + 1`, and the newline before that header is
  // kept: "[select]\n.c=y\n[fonts]" has its end at 13 and gives the 14 characters
  // "[select]\n.c=y\n".
  std::string SelectSection() {
    std::string text = Settings();
    std::size_t at = text.find("[select]\n");
    if (at == std::string::npos) return "(none)";
    std::size_t end = text.find("\n[", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
  }
};

TEST_F(TypeFilterUi, BoxesShowTheKeysAndTheirDefaults) {
  Start(".c=y\n.h=n\n");
  EXPECT_EQ(Caption(1001), ".c");
  EXPECT_EQ(Caption(1002), ".h");
  EXPECT_TRUE(Checked(1001));
  EXPECT_FALSE(Checked(1002));
  EXPECT_TRUE(Enabled(1001));
  EXPECT_TRUE(Enabled(1002));
  // Two keys fill the first two boxes; the remaining six have no caption and cannot be clicked,
  // while the group around them stays enabled.
  for (int box = 1003; box <= 1008; ++box) {
    EXPECT_EQ(Caption(box), "") << box;
    EXPECT_FALSE(Enabled(box)) << box;
  }
  EXPECT_TRUE(Enabled(kTypeBoxGroup));
  EXPECT_FALSE(window().IsMenuItemChecked(kCmdShowAll));
  EXPECT_EQ(ListTexts(kFileList), Texts{"main.c"});
}

TEST_F(TypeFilterUi, ShowAllDisablesTheBoxesAndListsEveryFile) {
  // Automatic rescan is off, so the longer and shorter lists below show that toggling "Show all
  // files" reads the directory by itself.
  Start(".c=y\n.h=n\n", "auto_refresh=n\n");
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(window().IsMenuItemChecked(kCmdShowAll));
  EXPECT_EQ(ListTexts(kFileList), (Texts{"main.c", "main.h", "notes.txt"}));
  for (int box : {1001, 1002, 1003, 1008, kTypeBoxGroup}) EXPECT_FALSE(Enabled(box)) << box;

  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_FALSE(window().IsMenuItemChecked(kCmdShowAll));
  EXPECT_EQ(ListTexts(kFileList), Texts{"main.c"});
  EXPECT_TRUE(Enabled(1001));
  EXPECT_TRUE(Enabled(kTypeBoxGroup));
  // Leaving "Show all files" enables just the boxes that have a key; 1003 has none and stays gray.
  EXPECT_FALSE(Enabled(1003));
}

TEST_F(TypeFilterUi, ClickingABoxRescansOnlyWithAutomaticRescan) {
  for (bool automatic : {true, false}) {
    SCOPED_TRACE(automatic);
    Start(".c=y\n.h=n\n", automatic ? "" : "auto_refresh=n\n");
    Click(1002);
    EXPECT_TRUE(Checked(1002));
    // The click reaches the filter in both passes. Without automatic rescan the list lags behind
    // it until Ctrl+R reads the directory again.
    EXPECT_EQ(context_.browser.filter.entries[1].active, 1);
    EXPECT_EQ(ListTexts(kFileList), automatic ? (Texts{"main.c", "main.h"}) : Texts{"main.c"});
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(ListTexts(kFileList), (Texts{"main.c", "main.h"}));
    // Ends this pass's session so that the next one can call Start with its own settings.
    Restart();
  }
}

TEST_F(TypeFilterUi, DialogStartsFromTheBoxesAsTheyStand) {
  Start(".c=y\n.h=n\n*=n\n");
  // Turns .c off in the main window while the file still says y. The unchecked 4401 below
  // therefore shows that the dialog takes its states from the boxes and not from the settings
  // file.
  Click(1001);
  InDialog([&](QtWindow& dialog) {
    EXPECT_EQ(dialog.GetItemText(4301), ".c");
    EXPECT_EQ(dialog.GetItemText(4302), ".h");
    EXPECT_EQ(dialog.GetItemText(4303), "");
    EXPECT_FALSE(dialog.check(4401).checked());
    EXPECT_FALSE(dialog.check(4402).checked());
    EXPECT_FALSE(dialog.check(kTypeListShowAll).checked());
    EXPECT_TRUE(dialog.check(kTypeListAutoRefresh).checked());
    EXPECT_EQ(dialog.GetFocusItem(), 4301);
    // Escape leaves the dialog open.
    QTest::keyClick(dialog.control(4301), Qt::Key_Escape);
    EXPECT_TRUE(dialog.top()->isVisible());
    ClickControl(dialog, kIdCancel);
  });
}

TEST_F(TypeFilterUi, InvalidKeyGivesMessage8AndKeepsTheDialogOpen) {
  Start(".c=y\n");
  // In turn: no leading dot, an equals sign, a second dot, and text before the dot.
  for (const char* typed : {"c", ".=", ".a.b", "x.c"}) {
    SCOPED_TRACE(typed);
    // The counts below are per key, one message after OK and two after Save, so messages of the
    // previous pass must go first.
    sink.clear();
    InDialog([&](QtWindow& dialog) {
      TypeInto(dialog, 4303, typed);
      ClickControl(dialog, kIdOk);
      ASSERT_EQ(sink.messages.size(), 1u);
      EXPECT_EQ(sink.messages[0].text, std::string("'") + typed + "' is not a valid\nfile type");
      EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kWarning));
      EXPECT_TRUE(dialog.top()->isVisible());
      EXPECT_EQ(dialog.GetFocusItem(), 4303);
      // Save refuses it too, and writes nothing.
      ClickControl(dialog, kIdSave);
      EXPECT_EQ(sink.messages.size(), 2u);
      EXPECT_EQ(SelectSection(), "[select]\n.c=y\n");
      ClickControl(dialog, kIdCancel);
    });
    // The refused key must not have reached the main window after Cancel either.
    EXPECT_EQ(Caption(1003), "");
  }
}

TEST_F(TypeFilterUi, KeysTypedInUpperCaseAreKeptInLowerCase) {
  Start(".c=y\n");
  InDialog([&](QtWindow& dialog) {
    TypeInto(dialog, 4302, ".TXT");
    EXPECT_EQ(dialog.GetItemText(4302), ".txt");
    // Typing a key leaves its check box off, so it takes this click for notes.txt to be listed
    // after OK.
    ClickControl(dialog, 4402);
    ClickControl(dialog, kIdOk);
  });
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(Caption(1002), ".txt");
  EXPECT_EQ(context_.browser.filter.entries[1].key, ".txt");
  EXPECT_EQ(ListTexts(kFileList), (Texts{"main.c", "notes.txt"}));
}

// OK makes the boxes' states in the dialog the new defaults and reads the
// directory again even without automatic rescan.
TEST_F(TypeFilterUi, OkSetsTheDefaultsAndRescans) {
  Start(".c=y\n.h=y\n.txt=n\n", "auto_refresh=n\n");
  // Turns .c off before the dialog opens. With .h erased and .txt switched on in the dialog,
  // notes.txt is the one file left to list.
  Click(1001);
  InDialog([&](QtWindow& dialog) {
    TypeInto(dialog, 4302, "");
    ClickControl(dialog, 4403);
    ClickControl(dialog, kIdOk);
  });
  EXPECT_EQ(Caption(1002), "");
  EXPECT_FALSE(Enabled(1002));
  EXPECT_FALSE(Checked(1001));
  EXPECT_TRUE(Checked(1003));
  EXPECT_EQ(ListTexts(kFileList), Texts{"notes.txt"});
  // OK changes the running filter but not the settings file, which still holds the three lines
  // given to Start.
  EXPECT_EQ(SelectSection(), "[select]\n.c=y\n.h=y\n.txt=n\n");

  InDialog([&](QtWindow& dialog) {
    ClickControl(dialog, kIdSave);
    ClickControl(dialog, kIdOk);
  });
  // Saving from a second dialog writes the states that OK put in force: .c off, the erased .h
  // gone, .txt on, and a "*" line for "Show all files".
  EXPECT_EQ(SelectSection(), "[select]\n.c=n\n.txt=y\n*=n\n");
}

TEST_F(TypeFilterUi, SaveThenCancelWritesTheFileAndLeavesTheMainWindow) {
  Start(".c=y\n.h=n\n");
  InDialog([&](QtWindow& dialog) {
    TypeInto(dialog, 4303, ".txt");
    ClickControl(dialog, 4403);
    // Box 4401 started checked, so this click turns .c off, which is why the file gets ".c=n"
    // while the main window's box stays checked.
    ClickControl(dialog, 4401);
    ClickControl(dialog, kTypeListShowAll);
    ClickControl(dialog, kTypeListAutoRefresh);
    ClickControl(dialog, kIdSave);
    EXPECT_TRUE(dialog.top()->isVisible());
    ClickControl(dialog, kIdCancel);
  });
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(SelectSection(), "[select]\n.c=n\n.h=n\n.txt=y\n*=y\n");
  EXPECT_NE(Settings().find("auto_refresh=n"), std::string::npos) << Settings();
  EXPECT_EQ(Caption(1003), "");
  EXPECT_TRUE(Checked(1001));
  EXPECT_FALSE(window().IsMenuItemChecked(kCmdShowAll));
  EXPECT_EQ(context_.browser.filter.auto_refresh, 1);
  EXPECT_EQ(ListTexts(kFileList), Texts{"main.c"});

  // The next start-up uses what was saved.
  Restart();
  // Open is given no settings text, so what the window shows now comes from the file the dialog
  // saved.
  Open();
  EXPECT_TRUE(window().IsMenuItemChecked(kCmdShowAll));
  EXPECT_EQ(Caption(1003), ".txt");
  EXPECT_EQ(context_.browser.filter.auto_refresh, 0);
}

// Save keeps each type in its box: an emptied box stays empty after a
// restart, rather than the types behind it moving up.
TEST_F(TypeFilterUi, SavedTypesKeepTheirBoxesAcrossARestart) {
  Start(".c=y\n.h=n\n");
  InDialog([&](QtWindow& dialog) {
    TypeInto(dialog, 4302, "");
    // Field 4303 is skipped on purpose: together with the erased 4302 it leaves two gaps between
    // .c and .txt.
    TypeInto(dialog, 4304, ".txt");
    ClickControl(dialog, kIdSave);
    ClickControl(dialog, kIdOk);
  });
  // The section lists the types without their gaps, so the box numbers have to be kept elsewhere
  // in the settings, under "type_boxes".
  EXPECT_EQ(SelectSection(), "[select]\n.c=y\n.txt=n\n*=n\n");
  Restart();
  Open();
  const std::vector<std::string> captions = {Caption(1001), Caption(1002), Caption(1003),
                                             Caption(1004), Caption(1005)};
  EXPECT_EQ(captions, (std::vector<std::string>{".c", "", "", ".txt", ""}));
  EXPECT_FALSE(Enabled(1002));
  EXPECT_TRUE(Checked(1001));

  // Filled up from the first box again, the file no longer says where.
  InDialog([&](QtWindow& dialog) {
    TypeInto(dialog, 4302, ".h");
    TypeInto(dialog, 4303, ".md");
    ClickControl(dialog, kIdSave);
    ClickControl(dialog, kIdOk);
  });
  // With .c, .h, .md and .txt in boxes one to four there is no gap left, and the order of the
  // lines alone puts each type back in its box.
  EXPECT_EQ(Settings().find("type_boxes"), std::string::npos) << Settings();
  Restart();
  Open();
  EXPECT_EQ(Caption(1003), ".md");
  EXPECT_EQ(Caption(1004), ".txt");
}

TEST_F(TypeFilterUi, FailedSaveIsReportedAndTheDialogStaysOpen) {
  Start(".c=y\n");
  // A folder where the settings file should be: no write can replace it.
  std::filesystem::remove(ini());
  // The file has to be removed first, as a folder cannot be created in its place otherwise. The
  // inner folder keeps the outer one from being empty, so it cannot simply be replaced by a file.
  std::filesystem::create_directories(ini() + "/blocked");
  InDialog([&](QtWindow& dialog) {
    ClickControl(dialog, kIdSave);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Cannot save the settings to\n" + ini());
    EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
    EXPECT_TRUE(dialog.top()->isVisible());
    ClickControl(dialog, kIdCancel);
  });
}

}  // namespace
}  // namespace lw::browser_test
