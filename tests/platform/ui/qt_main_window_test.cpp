// The main window on Qt: the menu bar and its keys, the close, activation,
// the end of the program with the help window open, and its fixed size.
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"
#include "qt_fixture.h"
#include "support/temp_folder.h"

namespace lw::testing {
namespace {

using Commands = std::vector<std::pair<int, ui::ControlEvent>>;

class MainWindowTest : public QtTest {
 protected:
  MainWindowTest() {
    window_ =
        ui::CreateMainWindow(kStrMainDlg, kStrMainMenu, kStrMainIcon, "MAIN_ACCEL", procedure_);
    EXPECT_NE(window_, nullptr);
    ui::ShowMainWindow(*window_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Top(*window_)));
    procedure_.activations = 0;
  }
  ~MainWindowTest() override {
    if (window_) window_->Destroy();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  ScriptedProcedure procedure_;
  ui::Window* window_ = nullptr;
};

TEST_F(MainWindowTest, MenuBarFromTheTemplate) {
  auto* bar = Top(*window_)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* action : bar->actions()) {
    if (!action->isSeparator()) titles << action->text();
  }
  EXPECT_EQ(titles, (QStringList{"&File", "Pri&nter", "&Options", "&Help"}));
  EXPECT_FALSE(window_->IsMenuItemEnabled(kCmdFileAttributes));
  EXPECT_TRUE(window_->IsMenuItemEnabled(kCmdTypeAttributes));
  EXPECT_EQ(window_->GetTitle(), "Listwright");
}

TEST_F(MainWindowTest, MenuItemsAndKeysSendTheirCommands) {
  ChooseMenuItem(*window_, kCmdRescan);
  ChooseMenuItem(*window_, kCmdAbout);
  EXPECT_EQ(procedure_.commands, (Commands{{kCmdRescan, ui::ControlEvent::kClicked},
                                           {kCmdAbout, ui::ControlEvent::kClicked}}));
  procedure_.commands.clear();
  // Ctrl+A with the focus in a list is the menu's key, not the list's.
  window_->list(kFileList).AddString("a.c");
  window_->SetFocusItem(kFileList);
  Key(*window_, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(window_->list(kFileList).GetSelCount(), 0);
  Key(*window_, Qt::Key_F1);
  // A grayed item's key does nothing.
  Key(*window_, Qt::Key_S, Qt::ControlModifier);
  window_->EnableMenuItem(kCmdFileAttributes, true);
  Key(*window_, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(procedure_.commands, (Commands{{kCmdShowAll, ui::ControlEvent::kClicked},
                                           {kCmdHelpIndex, ui::ControlEvent::kClicked},
                                           {kCmdFileAttributes, ui::ControlEvent::kClicked}}));
}

TEST_F(MainWindowTest, GrayMenuBarSilencesItsKeys) {
  window_->EnableMenuBar(false);
  Key(*window_, Qt::Key_X, Qt::ControlModifier);
  Key(*window_, Qt::Key_T, Qt::ControlModifier);
  auto* bar = Top(*window_)->findChild<QMenuBar*>();
  for (QAction* action : bar->actions()) {
    if (!action->isSeparator()) {
      EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
  }
  EXPECT_TRUE(procedure_.commands.empty());
  window_->EnableMenuBar(true);
  Key(*window_, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(procedure_.commands, (Commands{{kCmdTypeAttributes, ui::ControlEvent::kClicked}}));
}

TEST_F(MainWindowTest, EnterInAListPressesSelectWhenEnabled) {
  window_->list(kFileList).AddString("a.c");
  window_->SetFocusItem(kFileList);
  Key(*window_, Qt::Key_Return);
  EXPECT_TRUE(procedure_.commands.empty());
  window_->EnableItem(kSelectButton, true);
  Key(*window_, Qt::Key_Return);
  Key(*window_, Qt::Key_Escape);
  EXPECT_EQ(procedure_.commands, (Commands{{kSelectButton, ui::ControlEvent::kClicked},
                                           {ui::IDCANCEL_COMMAND, ui::ControlEvent::kClicked}}));
  EXPECT_TRUE(Top(*window_)->isVisible());
}

TEST_F(MainWindowTest, CloseGoesToTheProcedureUnlessRefused) {
  procedure_.on_close = [](ui::Window&) { return true; };
  Top(*window_)->close();
  EXPECT_EQ(procedure_.closes, 1);
  window_->EnableClose(false);
  Top(*window_)->close();
  EXPECT_EQ(procedure_.closes, 1);
  EXPECT_TRUE(Top(*window_)->isVisible());
}

TEST_F(MainWindowTest, FixedSizeWithoutMaximizeButton) {
  QWidget* top = Top(*window_);
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
  EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(top->windowIcon().isNull());
}

TEST_F(MainWindowTest, ActivationAndDriverSetUpsReachTheProcedure) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Top(*window_)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Top(*window_)));
  EXPECT_EQ(procedure_.activations, 1);
  ui::SendDevModeChange();
  EXPECT_EQ(procedure_.devmode_changes, 1);
}

// Destroying the main window ends the message loop and closes the help
// window, which would otherwise keep the program alive.
TEST_F(MainWindowTest, DestroyEndsTheLoopWithHelpOpen) {
  TempFolder folder;
  std::string help = folder.file("mox.hlp");
  WriteFile(help, "<html><body><a name=\"index\"></a>Index</body></html>");
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(ui::Help(window_, help, ui::HelpCommand::kIndex, 0), 1);
    EXPECT_TRUE(system_.help_window()->isVisible());
    QTimer::singleShot(0, [&] {
      window_->Destroy();
      window_ = nullptr;
    });
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  bool timed_out = false;
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    timed_out = true;
    QCoreApplication::exit(1);
  });
  watchdog.start(3000);
  EXPECT_EQ(ui::RunMessageLoop(), 0);
  EXPECT_FALSE(timed_out);
  EXPECT_FALSE(system_.help_window()->isVisible());
}

// A quit posted before the loop starts ends it at once.
TEST_F(MainWindowTest, QuitBeforeTheLoop) {
  ui::PostQuitMessage(3);
  EXPECT_EQ(ui::RunMessageLoop(), 3);
}

}  // namespace
}  // namespace lw::testing
