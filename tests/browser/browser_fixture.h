// The desktop program's main window, real and offscreen, with the browser
// wired in as the program wires it: a settings folder of its own, a folder
// of sources to browse, a fixture mount table, recorded message boxes, and
// the user's clicks and keys on the real widgets.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "browser/browser_state.h"
#include "browser/type_filter.h"
#include "common/message_ids.h"
#include "platform/files/system_volumes.h"
#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/qt_window.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/run_dialog.h"
#include "printer/driver_setups.h"
#include "printer/print_settings.h"
#include "shell/desktop_program.h"
#include "shell/general_settings.h"
#include "shell/main_window.h"
#include "shell/main_window_state.h"
#include "shell/program_context.h"
#include "shell/settings_fixture.h"
#include "shell/start_up.h"
#include "shell/subsystems.h"
#include "support/qt_application.h"
#include "support/recording_sink.h"

namespace lw::browser_test {

using Texts = std::vector<std::string>;

// Runs `actions` once the next modal dialog has shown, from inside its own
// event loop.
inline void WhenDialogShows(std::function<void(QWidget*)> actions) {
  auto* timer = new QTimer;
  timer->setInterval(2);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, actions = std::move(actions)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    actions(modal);
  });
  timer->start();
}

// The mount table of the tests: the root on a fixed disk, `<base>/my stick`
// a partition of a USB stick that sysfs calls removable, and a second
// partition of it under /media whose mount point has a blank.
inline files::MountWorld StickWorld(const std::string& base) {
  const std::string mountinfo =
      "1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
      "2 1 8:17 / " +
      base +
      "/my\\040stick rw - vfat /dev/sdb1 rw\n"
      "3 1 8:18 / /media/MY\\040DISK rw - ext4 /dev/sdb2 rw\n";
  return {{files::ParseMountInfo(mountinfo), LW_TEST_DATA_DIR "/files/sys"},
          [](const std::string&) { return true; }};
}

// The window of the API behind a modal dialog's widget.
inline ui::qt::QtWindow& DialogWindow(QWidget* modal) {
  auto* dialog = dynamic_cast<ui::qt::DialogWidget*>(modal);
  if (!dialog) throw std::logic_error("no dialog of the window API is up");
  return dialog->window();
}

inline void ClickControl(ui::qt::QtWindow& window, int id) {
  QWidget* widget = window.control(id);
  ASSERT_NE(widget, nullptr) << "no control " << id;
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

// Clears an edit field and types `text` into it.
inline void TypeInto(ui::qt::QtWindow& window, int id, const QString& text) {
  QWidget* widget = window.control(id);
  ASSERT_NE(widget, nullptr) << "no control " << id;
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
  QTest::keyClick(widget, Qt::Key_End);
  while (!window.GetItemText(id).empty()) QTest::keyClick(widget, Qt::Key_Backspace);
  QTest::keyClicks(widget, text);
}

// The program's subsystems, with the file attributes dialog replaceable.
class TestSubsystems final : public Subsystems {
 public:
  using Subsystems::Subsystems;
  void EditSelectedFileAttributes(ui::Window& window) override {
    if (edit_selected_file_attributes) {
      edit_selected_file_attributes(window);
    } else {
      Subsystems::EditSelectedFileAttributes(window);
    }
  }
  std::function<void(ui::Window&)> edit_selected_file_attributes;
};

class BrowserTest : public testing::SettingsTest {
 protected:
  BrowserTest() {
    std::filesystem::create_directories(folder_.path() / "src");
    base_ = std::filesystem::canonical(folder_.path() / "src").string();
    start_directory_ = base_;
    context_.browser.volumes = [world = StickWorld(base_)] { return world; };
    context_.files = files_;
    device::RegisterBuiltInDrivers(context_.drivers, context_.files, DialogDriverSetups(sink));
  }
  ~BrowserTest() override {
    if (window_ && context_.main_window.main_window) window_->Destroy();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::InstallWindowSystem(previous_system_);
  }

  std::string Path(const std::string& name) const { return base_ + "/" + name; }
  void Source(const std::string& name, const std::string& text = "int x;\n") const {
    testing::WriteFile(Path(name), text);
  }

  // The program started in start_directory_ (the source folder unless the
  // test says otherwise) with section select `select` (none: no section,
  // which lists every file) and more of section general.
  void Start(const std::string& select = "", const std::string& general = "") {
    WriteSettings("[general]\nreset_dir=y\ndirectory=" + start_directory_ + "\n" + general +
                  (select.empty() ? "" : "[select]\n" + select));
    Open();
  }
  // The program started with the settings file as it is.
  void Open() {
    window_ = OpenMainWindow(context_, procedure_);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Top()));
    ASSERT_EQ(InitMainWindow(subsystems_, *window_), 1);
  }

  ui::Window& window() { return *window_; }
  ui::qt::QtWindow& qt() { return *ui::qt::AsQtWindow(window_); }
  QWidget* Top() { return qt().top(); }
  QWidget* Widget(int id) { return qt().control(id); }
  QAbstractItemView* View(int id) { return qobject_cast<QAbstractItemView*>(Widget(id)); }

  // The entries of a list as it shows them.
  Texts ListTexts(int id) {
    Texts texts;
    ui::ListControl& list = window_->list(id);
    for (int i = 0; i < list.GetCount(); ++i) {
      std::string text;
      text = list.GetText(i).value_or("");
      texts.push_back(text);
    }
    return texts;
  }
  int Row(int id, const std::string& text) {
    Texts texts = ListTexts(id);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i] == text) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no entry " << text << " in list " << id;
    return -1;
  }

  // A click on an entry, with Ctrl or Shift as given.
  void ClickRow(int id, int row, Qt::KeyboardModifiers modifiers = {}) {
    QAbstractItemView* view = View(id);
    ASSERT_NE(view, nullptr);
    QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at);
  }
  void ClickEntry(int id, const std::string& text, Qt::KeyboardModifiers modifiers = {}) {
    ClickRow(id, Row(id, text), modifiers);
  }
  // A double click as the user makes it: a click, then the second press.
  void DoubleClickEntry(int id, const std::string& text) {
    QAbstractItemView* view = View(id);
    ASSERT_NE(view, nullptr);
    QPoint at = view->visualRect(view->model()->index(Row(id, text), 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  }
  void Click(int id) {
    QWidget* widget = Widget(id);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
  }
  // A key of the main window's keyboard (menu shortcuts included).
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = Top()->focusWidget() ? Top()->focusWidget() : Top();
    QTest::keyClick(target, key, modifiers);
  }

  bool Enabled(int id) { return window_->IsItemEnabled(id); }

  // The main window active again, as the window manager makes it once a
  // dialog has closed (offscreen, nothing does).
  void Reactivate() {
    Top()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Top()));
  }

  // Closes the window and lets it go, so the test can start again.
  void Restart() {
    window_->Destroy();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_ = nullptr;
  }

  std::string base_;
  std::string start_directory_;
  testing::RecordingSink sink;
  QApplication& application_ = testing::TestApplication();
  ui::qt::QtWindowSystem system_;
  ui::WindowSystem* previous_system_ = ui::InstallWindowSystem(&system_);
  ProgramContext context_{sink};
  TestSubsystems subsystems_{context_};
  WindowProcedure procedure_{subsystems_};
  ui::Window* window_ = nullptr;
};

}  // namespace lw::browser_test
