// What a user does in the program's dialogs, on the real Qt widgets: the
// actions of a test run inside a dialog's own loop once it shows, a combo
// box entry picked and a field typed with the keyboard, and the hourglass
// recorded.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/wait_cursor.h"
#include "support/qt_driver.h"

namespace lw::testing {

// Runs `actions` inside the next dialog of the program once it shows. A
// dialog that a failed expectation leaves open is ended after a while, so
// the test fails instead of waiting for ever.
inline void InDialog(std::function<void(ui::Window&)> actions) {
  WhenModalShows([actions = std::move(actions)](QWidget* modal) {
    auto* dialog = dynamic_cast<ui::qt::DialogWidget*>(modal);
    ASSERT_NE(dialog, nullptr) << "not a dialog of the program";
    QPointer<ui::qt::DialogWidget> guard(dialog);
    QTimer::singleShot(5000, dialog, [guard] {
      if (guard && guard->isVisible()) {
        ADD_FAILURE() << "dialog left open: " << guard->windowTitle().toStdString();
        guard->window().EndDialog(-9);
      }
    });
    actions(dialog->window());
  });
}

// Picks entry `row` of a drop-down combo box with the keyboard, as a user
// does: the focus to it, then Home and Down until the row is reached.
inline void PickComboRow(ui::Window& dialog, int id, int row) {
  auto* combo = qobject_cast<QComboBox*>(Control(dialog, id));
  ASSERT_NE(combo, nullptr) << "no combo box " << id;
  combo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(combo, Qt::Key_Home);
  for (int i = 0; i < row; ++i) QTest::keyClick(combo, Qt::Key_Down);
}

// Replaces the text of an edit field or a combo box's edit field by typing.
inline void TypeInto(ui::Window& dialog, int id, const std::string& text) {
  QWidget* widget = Control(dialog, id);
  ASSERT_NE(widget, nullptr) << "no control " << id;
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
    widget = combo->lineEdit();
  }
  widget->setFocus(Qt::TabFocusReason);
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(widget, Qt::Key_Delete);
  QTest::keyClicks(widget, QString::fromStdString(text));
}

inline bool Visible(ui::Window& window) {
  QWidget* top = Top(window);
  return top && top->isVisible();
}

// The hourglass's calls as "wait" and "end wait", with what `note` adds to
// each (none: nothing).
class RecordingWait final : public WaitCursor {
 public:
  explicit RecordingWait(std::vector<std::string>& events,
                         std::function<std::string()> note = nullptr)
      : events_(events), note_(std::move(note)) {}
  void BeginWait() override { events_.push_back("wait" + Note()); }
  void EndWait() override { events_.push_back("end wait" + Note()); }

 private:
  std::string Note() const { return note_ ? note_() : std::string(); }

  std::vector<std::string>& events_;
  std::function<std::string()> note_;
};

}  // namespace lw::testing
