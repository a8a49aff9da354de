// The margins and options dialogs as a user works them: OK applies, Save
// writes (and for the options applies too), Cancel keeps, Escape is
// ignored, and a failed write is reported with the dialog left open.

#include <fstream>

#include "common/control_ids.h"
#include "dialog_fixture.h"
#include "platform/profile/file_paths.h"
#include "printer/margins_dialog.h"
#include "printer/options_dialog.h"
#include "printer/printer_settings_readers.h"
#include "shell/settings_lock_wait.h"
#include "support/lock_holding_child.h"

namespace lw {
namespace {

using testing::Click;
using testing::DialogTest;
using testing::InDialog;
using testing::Key;
using testing::Visible;

class MarginsDialogTest : public DialogTest {
 protected:
  Margins margins{0, 1, 1, 0};  // left, right, top, bottom
};

TEST_F(MarginsDialogTest, OpensWithTheRunningFlagsAndTheFocusOnTop) {
  InDialog([&](ui::Window& dialog) {
    EXPECT_FALSE(dialog.check(kMarginLeft).checked());
    EXPECT_TRUE(dialog.check(kMarginRight).checked());
    EXPECT_TRUE(dialog.check(kMarginTop).checked());
    EXPECT_FALSE(dialog.check(kMarginBottom).checked());
    EXPECT_EQ(dialog.GetFocusItem(), kMarginTop);
    Key(dialog, Qt::Key_Escape);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunMarginsDialog(nullptr, sink, margins, files_);
}

// Left and Bottom only: Save writes y,n,n,y and leaves the run's margins;
// Cancel after it keeps them too.
TEST_F(MarginsDialogTest, SaveWritesTheBoxesAndLeavesTheRunsMargins) {
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kMarginLeft);
    Click(dialog, kMarginRight);
    Click(dialog, kMarginTop);
    Click(dialog, kMarginBottom);
    Click(dialog, kIdSave);
    EXPECT_TRUE(Visible(dialog));
    EXPECT_EQ(Settings(), "[general]\nmargins=y,n,n,y\n");
    Click(dialog, kIdCancel);
  });
  RunMarginsDialog(nullptr, sink, margins, files_);
  EXPECT_EQ(margins.margin_left, 0);
  EXPECT_EQ(margins.margin_right, 1);
  EXPECT_EQ(margins.margin_top, 1);
  EXPECT_EQ(margins.margin_bottom, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"wait", "end wait"}));
}

TEST_F(MarginsDialogTest, OkAppliesTheBoxesAndWritesNothing) {
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kMarginLeft);
    Click(dialog, kMarginTop);
    Click(dialog, kIdOk);
  });
  RunMarginsDialog(nullptr, sink, margins, files_);
  EXPECT_EQ(margins.margin_left, 1);
  EXPECT_EQ(margins.margin_right, 1);
  EXPECT_EQ(margins.margin_top, 0);
  EXPECT_EQ(margins.margin_bottom, 0);
  EXPECT_FALSE(std::filesystem::exists(ini()));
}

TEST_F(MarginsDialogTest, AFailedSaveIsReportedAndTheDialogStays) {
  Block(ini());
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kIdSave);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunMarginsDialog(nullptr, sink, margins, files_);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot save the settings to\n" + ini());
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
}

// Another process holds the settings lock: Save waits in turn, and once
// the question comes up (here after 0.2 s) it names the lock file and the
// holder; Retry waits on, Cancel leaves the setting unsaved, reported as a
// failed write, with the dialog left open.
TEST_F(MarginsDialogTest, ASaveWaitingForTheLockAsksAndCancelReportsItUnsaved) {
  const std::string lock = ini() + ".lock";
  testing::LockHoldingChild child(lock);
  const pid_t holder = child.pid();
  ASSERT_GT(holder, 0);
  std::string command;
  std::getline(std::ifstream("/proc/" + std::to_string(holder) + "/comm"), command);

  SettingsLockWait lock_wait(sink, {std::chrono::milliseconds(20), std::chrono::milliseconds(200)});
  files_.lock_wait = &lock_wait;
  sink.answers = {MessageAnswer::kRetry, MessageAnswer::kCancel};
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kMarginLeft);
    Click(dialog, kIdSave);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunMarginsDialog(nullptr, sink, margins, files_);
  files_.lock_wait = nullptr;
  child.Release();

  const std::string question = "The settings cannot be saved yet:\n" + lock +
                               "\nis locked by process " + std::to_string(holder) + " (" + command +
                               ").\n\nRetry waits on; Cancel leaves\nthe setting unsaved.";
  EXPECT_EQ(sink.texts(), (std::vector<std::string>{question, question,
                                                    "Cannot save the settings to\n" + ini()}));
  EXPECT_FALSE(std::filesystem::exists(ini()));
  EXPECT_EQ(events, (std::vector<std::string>{"wait", "end wait"}));
}

class OptionsDialogTest : public DialogTest {
 protected:
  PrintOptions options{1, 0, 0};
};

TEST_F(OptionsDialogTest, OpensWithTheRunningFlagsAndTheFocusOnTheFirst) {
  options = {0, 1, 1};
  InDialog([&](ui::Window& dialog) {
    EXPECT_FALSE(dialog.check(kOptionClearAfter).checked());
    EXPECT_TRUE(dialog.check(kOptionNoFormFeed).checked());
    EXPECT_TRUE(dialog.check(kOptionResetDir).checked());
    EXPECT_EQ(dialog.GetFocusItem(), kOptionClearAfter);
    Key(dialog, Qt::Key_Escape);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunOptionsDialog(nullptr, sink, options, files_);
  EXPECT_EQ(options.clear_after, 0);
  EXPECT_EQ(options.no_form_feed, 1);
}

// Save applies and writes; Cancel after it keeps both.
TEST_F(OptionsDialogTest, SaveAppliesAndWritesAndCancelKeepsBoth) {
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kOptionClearAfter);
    Click(dialog, kOptionResetDir);
    Click(dialog, kIdSave);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kOptionNoFormFeed);
    Click(dialog, kIdCancel);
  });
  RunOptionsDialog(nullptr, sink, options, files_);
  EXPECT_EQ(options.clear_after, 0);
  EXPECT_EQ(options.no_form_feed, 0);
  EXPECT_EQ(options.reset_dir, 1);
  EXPECT_EQ(Settings(), "[general]\nclear_after=n\nno_form_feed=n\nreset_dir=y\nutf8=y\n");
  EXPECT_EQ(events, (std::vector<std::string>{"wait", "end wait"}));
}

TEST_F(OptionsDialogTest, OkAppliesAndWritesNothing) {
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kOptionNoFormFeed);
    Click(dialog, kIdOk);
  });
  RunOptionsDialog(nullptr, sink, options, files_);
  EXPECT_EQ(options.clear_after, 1);
  EXPECT_EQ(options.no_form_feed, 1);
  EXPECT_FALSE(std::filesystem::exists(ini()));
}

// "Read text files as UTF-8" is on when the settings file says nothing; the
// box turned off and saved is off at the next start, and on again the same
// way.
TEST_F(OptionsDialogTest, TheUtf8BoxIsSavedForTheNextStart) {
  PrintOptions started;
  ReadPrintOptions(files_, started);
  EXPECT_EQ(started.utf8, 1);
  for (int turn = 0; turn < 2; ++turn) {
    const int was = options.utf8;
    InDialog([&](ui::Window& dialog) {
      EXPECT_EQ(dialog.check(kOptionUtf8).checked(), was == 1);
      Click(dialog, kOptionUtf8);
      Click(dialog, kIdSave);
      Click(dialog, kIdCancel);
    });
    RunOptionsDialog(nullptr, sink, options, files_);
    EXPECT_EQ(options.utf8, 1 - was);
    PrintOptions restarted;
    ReadPrintOptions(files_, restarted);
    EXPECT_EQ(restarted.utf8, 1 - was);
  }
  EXPECT_EQ(Settings(), "[general]\nclear_after=y\nno_form_feed=n\nreset_dir=n\nutf8=y\n");
}

TEST_F(OptionsDialogTest, AFailedSaveIsReportedAndTheDialogStays) {
  Block(ini());
  InDialog([&](ui::Window& dialog) {
    Click(dialog, kOptionResetDir);
    Click(dialog, kIdSave);
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunOptionsDialog(nullptr, sink, options, files_);
  EXPECT_EQ(options.reset_dir, 1);
  EXPECT_EQ(sink.texts(), std::vector<std::string>{"Cannot save the settings to\n" + ini()});
  EXPECT_EQ(sink.beeps.size(), 1u);
}

}  // namespace
}  // namespace lw
