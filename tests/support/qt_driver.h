// Driving the real Qt windows of the window API as a user would, offscreen:
// acting inside a modal dialog's own loop, clicking menu items, buttons and
// list entries, and a procedure whose answers a test sets.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control_event.h"
#include "platform/ui/dialog_procedure.h"
#include "platform/ui/qt/qt_window.h"
#include "support/qt_application.h"

namespace lw::testing {

// Runs `actions` once the next modal window (a dialog or a message box)
// has shown, from inside its own event loop.
inline void WhenModalShows(std::function<void(QWidget*)> actions) {
  auto* timer = new QTimer;
  auto seen = std::make_shared<QWidget*>(QApplication::activeModalWidget());
  timer->setInterval(2);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, seen, actions = std::move(actions)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == *seen || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    actions(modal);
  });
  timer->start();
}

// The widget of control `id` of a window of the API.
inline QWidget* Control(ui::Window& window, int id) {
  ui::qt::QtWindow* qt = ui::qt::AsQtWindow(&window);
  return qt ? qt->control(id) : nullptr;
}

inline QWidget* Top(ui::Window& window) {
  ui::qt::QtWindow* qt = ui::qt::AsQtWindow(&window);
  return qt ? qt->top() : nullptr;
}

inline void Click(ui::Window& window, int id) {
  QWidget* widget = Control(window, id);
  ASSERT_NE(widget, nullptr) << "no control " << id;
  // Near the box of a check box or radio button: at the right when its
  // text stands on the left (BS_LEFTTEXT).
  int x = widget->layoutDirection() == Qt::RightToLeft ? widget->width() - 6 : 6;
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(x, widget->height() / 2));
}

// Keys to the widget that has the window's focus.
inline void Key(ui::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* top = Top(window);
  QWidget* target = top->focusWidget() ? top->focusWidget() : top;
  QTest::keyClick(target, key, modifiers);
}

// A click on entry `row` of a list box; with `twice`, the double click
// that follows it.
inline void ClickRow(ui::Window& window, int id, int row, bool twice = false,
                     Qt::KeyboardModifiers modifiers = {}) {
  auto* view = qobject_cast<QAbstractItemView*>(Control(window, id));
  ASSERT_NE(view, nullptr) << "no list " << id;
  QPoint at = view->visualRect(view->model()->index(row, 0)).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at);
  if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, modifiers, at);
}

// Opens the menu that holds item `id` from the menu bar and clicks the
// item, as a user does with the mouse.
inline void ChooseMenuItem(ui::Window& window, int id) {
  ui::qt::QtWindow* qt = ui::qt::AsQtWindow(&window);
  ASSERT_NE(qt, nullptr);
  QAction* action = qt->menu_action(id);
  ASSERT_NE(action, nullptr) << "no menu item " << id;
  auto* bar = qt->top()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* menu = nullptr;
  for (QObject* object : action->associatedObjects()) {
    if (auto* m = qobject_cast<QMenu*>(object)) menu = m;
  }
  ASSERT_NE(menu, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) << "menu closed";
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  if (menu->isVisible()) menu->close();
  // Offscreen, the window that had the menu is not made active again.
  if (QApplication::activeModalWidget() == nullptr) {
    qt->top()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(qt->top()));
  }
}

// The commands without the focus events of edits and combo boxes.
inline std::vector<std::pair<int, ui::ControlEvent>> WithoutFocus(
    const std::vector<std::pair<int, ui::ControlEvent>>& commands) {
  std::vector<std::pair<int, ui::ControlEvent>> kept;
  for (const auto& command : commands) {
    const ui::ControlEvent event = command.second;
    const bool focus =
        event == ui::ControlEvent::kFocusGained || event == ui::ControlEvent::kFocusLost;
    if (!focus) kept.push_back(command);
  }
  return kept;
}

// A dialog procedure whose answers the test sets, recording its commands.
class ScriptedProcedure : public ui::MainWindowProcedure {
 public:
  bool init(ui::Window& window) override { return on_init ? on_init(window) : true; }
  bool command(ui::Window& window, int id, ui::ControlEvent event) override {
    commands.emplace_back(id, event);
    return on_command ? on_command(window, id, event) : false;
  }
  bool close(ui::Window& window) override {
    ++closes;
    return on_close ? on_close(window) : false;
  }
  void activate(ui::Window&) override { ++activations; }
  void query_end_session(ui::Window&) override { ++session_ends; }
  void devmode_change(ui::Window&) override { ++devmode_changes; }
  void font_change(ui::Window&) override { ++font_changes; }

  std::function<bool(ui::Window&)> on_init;
  std::function<bool(ui::Window&, int, ui::ControlEvent)> on_command;
  std::function<bool(ui::Window&)> on_close;
  std::vector<std::pair<int, ui::ControlEvent>> commands;
  int closes = 0;
  int activations = 0;
  int session_ends = 0;
  int devmode_changes = 0;
  int font_changes = 0;
};

}  // namespace lw::testing
