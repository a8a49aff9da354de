// A message box is centred on the window it belongs to: an open dialog, or
// the main window when no window is active (the program in the background,
// or a dialog closed with no window manager to activate the main window
// again), never on the middle of the screen.
#include <QMessageBox>

#include "common/report_message.h"
#include "desktop_fixture.h"
#include "platform/ui/qt/qt_message_sink.h"
#include "shell/about_box.h"

namespace lw::testing {
namespace {

class MessageBoxOwner : public DesktopTest {
 protected:
  struct Placement {
    QWidget* parent = nullptr;
    QPoint centre;
  };

  // Where the next message box shows; it is answered at once.
  void WatchNextBox(Placement& placement) {
    WhenModalShows([&placement](QWidget* modal) {
      ASSERT_NE(qobject_cast<QMessageBox*>(modal), nullptr);
      placement = {modal->parentWidget(), modal->frameGeometry().center()};
      QTest::keyClick(modal, Qt::Key_Return);
    });
  }
  void Report() {
    ReportMessage(qt_sink_, nullptr, kMsgCannotOpen, nullptr, TaskModal(MessageIcon::kError),
                  "a.c");
  }
  static int Distance(QPoint a, QPoint b) { return (a - b).manhattanLength(); }

  ui::qt::QtMessageSink qt_sink_{"Error"};
};

TEST_F(MessageBoxOwner, NoWindowActiveCentresOnTheMainWindow) {
  Start();
  QWidget* main = Top(*window_);
  main->move(340, 260);
  {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  }
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  Placement placement;
  WatchNextBox(placement);
  Report();
  EXPECT_EQ(placement.parent, main);
  EXPECT_LE(Distance(placement.centre, main->frameGeometry().center()), 2)
      << placement.centre.x() << "," << placement.centre.y();
}

TEST_F(MessageBoxOwner, AnOpenDialogOwnsTheBox) {
  Start();
  Top(*window_)->move(340, 260);
  Placement placement;
  QRect dialog_frame;
  WhenModalShows([&](QWidget* dialog) {
    dialog->move(0, 0);
    dialog_frame = dialog->frameGeometry();
    WatchNextBox(placement);
    Report();
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  ShowAbout(*window_);
  ASSERT_NE(placement.parent, nullptr);
  EXPECT_NE(placement.parent, Top(*window_));
  EXPECT_LE(Distance(placement.centre, dialog_frame.center()), 2);
}

}  // namespace
}  // namespace lw::testing
