// The main window on Qt: the menu bar and its keys, the close, activation,
// the end of the program with the help window open, its fixed size without
// stretch rules and its growth with them.
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <map>

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/resources/accelerator_table.h"
#include "platform/resources/menu_template.h"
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

// A title shown for a while gives way to the one before, unless another
// title came meanwhile.
TEST_F(MainWindowTest, ATitleForAWhile) {
  const auto shown = std::chrono::milliseconds(30);
  window_->ShowTitleFor("Listwright - 2 listings in ~/Listings", shown);
  EXPECT_EQ(window_->GetTitle(), "Listwright - 2 listings in ~/Listings");
  EXPECT_TRUE(QTest::qWaitFor([this] { return window_->GetTitle() == "Listwright"; }, 2000));
  window_->ShowTitleFor("Listwright - 1 listing in /tmp", shown);
  window_->SetTitle("Listwright - a.c");
  QTest::qWait(100);
  EXPECT_EQ(window_->GetTitle(), "Listwright - a.c");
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
  // A client template without stretch rules keeps the window at its size.
  window_->Destroy();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ui::MainWindowTemplate fixed{*LoadDialogTemplate("MAIN_DLG"), *LoadMenuTemplate("MAIN_MENU"),
                               *LoadAcceleratorTable("MAIN_ACCEL"), "MAIN_ICON"};
  fixed.client.stretch.clear();
  window_ = system_.CreateMainWindow(fixed, procedure_);
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(window_->GetWindowSize(), std::nullopt);
  QWidget* top = Top(*window_);
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
  EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(top->windowIcon().isNull());
}

// At 1000 x 700 the lists take the room: the directory and file lists
// share the width left of the buttons, the selection list the rest; the
// buttons keep their size and their gaps to the lists, the type boxes stay
// under the lists, and the margins to the window's edges stay as they were.
TEST_F(MainWindowTest, GrowsFromTheTemplateSizeAndKeepsItsMargins) {
  QWidget* top = Top(*window_);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_NE(top->minimumSize(), top->maximumSize());
  const QSize minimum = top->size();
  EXPECT_EQ(top->minimumSize(), minimum);
  auto box = [&](int id) { return Control(*window_, id)->geometry(); };
  const int ids[] = {kDirectoryList, kFileList,     kSelectionList, kSelectButton,
                     kPrintButton,   kTypeBoxGroup, kLastTypeBox,   kCurrentDirectoryText};
  std::map<int, QRect> before;
  for (int id : ids) before[id] = box(id);
  QWidget* client = Control(*window_, kFileList)->parentWidget();
  const QSize client_before = client->size();

  window_->SetWindowSize({1000, 700, false});
  EXPECT_EQ(top->size(), QSize(1000, 700));
  EXPECT_EQ(window_->GetWindowSize(), (ui::WindowSize{1000, 700, false}));
  const QSize extra = client->size() - client_before;
  EXPECT_EQ(extra, QSize(1000, 700) - minimum);
  // Right and bottom margins of the selection list, and the type group's.
  EXPECT_EQ(client->width() - box(kSelectionList).right(),
            client_before.width() - before[kSelectionList].right());
  EXPECT_EQ(client->height() - box(kSelectionList).bottom(),
            client_before.height() - before[kSelectionList].bottom());
  EXPECT_EQ(client->height() - box(kTypeBoxGroup).bottom(),
            client_before.height() - before[kTypeBoxGroup].bottom());
  for (int id : {kDirectoryList, kFileList, kSelectionList}) {
    EXPECT_EQ(box(id).height(), before[id].height() + extra.height()) << id;
    EXPECT_GT(box(id).width(), before[id].width()) << id;
  }
  for (int id : {kSelectButton, kPrintButton}) {
    EXPECT_EQ(box(id).size(), before[id].size()) << id;
    EXPECT_EQ(box(id).top(), before[id].top()) << id;
    EXPECT_NEAR(box(id).left() - box(kFileList).right(),
                before[id].left() - before[kFileList].right(), 1);
    EXPECT_NEAR(box(kSelectionList).left() - box(id).right(),
                before[kSelectionList].left() - before[id].right(), 1);
  }
  EXPECT_EQ(box(kTypeBoxGroup).top() - box(kFileList).bottom(),
            before[kTypeBoxGroup].top() - before[kFileList].bottom());
  EXPECT_TRUE(box(kTypeBoxGroup).contains(box(kLastTypeBox)));
  EXPECT_EQ(box(kCurrentDirectoryText).width(),
            before[kCurrentDirectoryText].width() + extra.width());
  // A 60-character file name fits the file list whole.
  auto* files = qobject_cast<QListView*>(Control(*window_, kFileList));
  const QString name =
      QStringLiteral("quarterly_report_generator_for_the_listing_of_old_sources.cc");
  ASSERT_EQ(name.size(), 60);
  EXPECT_LT(files->fontMetrics().horizontalAdvance(name), files->viewport()->width());

  // Never below the template's size; maximized keeps the size to come back to.
  window_->SetWindowSize({100, 100, false});
  EXPECT_EQ(top->size(), minimum);
  window_->SetWindowSize({800, 600, true});
  EXPECT_TRUE(top->isMaximized());
  EXPECT_TRUE(window_->GetWindowSize()->maximized);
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
