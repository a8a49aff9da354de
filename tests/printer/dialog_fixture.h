// The printer's dialogs on the real Qt widgets, offscreen, as a user works
// them: a settings folder and a WIN.INI of the test's own, recorded message
// boxes and hourglass, and the actions of a test run inside each dialog's
// own loop once it shows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/wait_cursor.h"
#include "printer/print_settings.h"
#include "printer_fixture.h"
#include "support/qt_application.h"
#include "support/qt_driver.h"
#include "support/recording_sink.h"

namespace lw::testing {

class RecordingWait final : public WaitCursor {
 public:
  explicit RecordingWait(std::vector<std::string>& events) : events_(events) {}
  void BeginWait() override { events_.push_back("wait"); }
  void EndWait() override { events_.push_back("end wait"); }

 private:
  std::vector<std::string>& events_;
};

class DialogTest : public PrinterTest {
 protected:
  DialogTest() { previous_cursor_ = SetWaitCursor(&cursor_); }
  ~DialogTest() override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetWaitCursor(previous_cursor_);
    ui::InstallWindowSystem(previous_system_);
  }

  // Runs `actions` inside the next dialog once it shows. A dialog that a
  // failed expectation leaves open is ended after a while, so the test
  // fails instead of waiting for ever.
  static void InDialog(std::function<void(ui::Window&)> actions) {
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
  static void PickComboRow(ui::Window& dialog, int id, int row) {
    auto* combo = qobject_cast<QComboBox*>(Control(dialog, id));
    ASSERT_NE(combo, nullptr) << "no combo box " << id;
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(combo, Qt::Key_Down);
  }

  static void TypeInto(ui::Window& dialog, int id, const std::string& text) {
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

  static bool Visible(ui::Window& dialog) {
    QWidget* top = Top(dialog);
    return top && top->isVisible();
  }

  // A folder where a settings file should be: no write can replace it,
  // whoever runs the test.
  static void Block(const std::string& file) {
    std::filesystem::create_directories(file + "/blocked");
  }

  std::vector<std::string> events;
  RecordingSink sink;
  RecordingWait cursor_{events};
  WaitCursor* previous_cursor_ = nullptr;
  QApplication& application_ = TestApplication();
  ui::qt::QtWindowSystem system_;
  ui::WindowSystem* previous_system_ = ui::InstallWindowSystem(&system_);
};

}  // namespace lw::testing
