// The attribute dialogs as a user meets them: the real main window
// offscreen with its menu keys and selection list, the program's hooks,
// a settings folder and message sink of the test's own, and steps that act
// inside each modal dialog as it shows.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/ui/control_event.h"
#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/qt_window.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/run_dialog.h"
#include "printer/driver_setups.h"
#include "shell/desktop_program.h"
#include "shell/main_window.h"
#include "shell/program_context.h"
#include "shell/settings_fixture.h"
#include "shell/subsystems.h"
#include "support/qt_application.h"
#include "support/qt_driver.h"
#include "support/recording_sink.h"

namespace lw::testing {

// Runs each step on the next modal dialog that shows, from inside that
// dialog's own loop, once it is active. A dialog that no step ends is
// ended after a while, failing the test, so a fault cannot hang the run.
class ModalSteps {
 public:
  using Step = std::function<void(ui::Window& dialog)>;

  ModalSteps() {
    timer_.setInterval(2);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
    timer_.start();
  }
  ~ModalSteps() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog(s) never showed"; }
  ModalSteps(const ModalSteps&) = delete;
  ModalSteps& operator=(const ModalSteps&) = delete;

  void Then(Step step) { steps_.push_back(std::move(step)); }
  int shown() const { return shown_; }

 private:
  void Poll() {
    auto* dialog = dynamic_cast<ui::qt::DialogWidget*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    if (dialog == handled_) {
      if (++idle_polls_ > 2500) {
        ADD_FAILURE() << "a dialog stayed open: " << dialog->windowTitle().toStdString();
        dialog->done(0);
      }
      return;
    }
    handled_ = dialog;
    idle_polls_ = 0;
    ++shown_;
    if (steps_.empty()) return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    // Focus notifications come only once the application has made the
    // dialog its active window, which can be after the window system has.
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    step(dialog->window());
  }

  QTimer timer_;
  QPointer<QWidget> handled_;
  std::deque<Step> steps_;
  int shown_ = 0;
  int idle_polls_ = 0;
};

// The line edit of an edit field or of a combo box's edit field.
inline QLineEdit* EditOf(ui::Window& window, int id) {
  QWidget* widget = Control(window, id);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(widget);
}

// Clicks into the field, selects what it holds and types `text` over it.
inline void TypeInto(ui::Window& window, int id, const std::string& text) {
  QLineEdit* edit = EditOf(window, id);
  ASSERT_NE(edit, nullptr) << "no edit field " << id;
  QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
  if (text.empty()) {
    QTest::keyClick(edit, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
}

// Types at the end of what the field holds, as a user goes on typing.
inline void TypeMore(ui::Window& window, int id, const std::string& text) {
  QLineEdit* edit = EditOf(window, id);
  ASSERT_NE(edit, nullptr) << "no edit field " << id;
  QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, QString::fromStdString(text));
}

// Opens the combo box's list and clicks the item `text`.
inline void Choose(ui::Window& window, int id, const std::string& text) {
  auto* combo = qobject_cast<QComboBox*>(Control(window, id));
  ASSERT_NE(combo, nullptr) << "no combo box " << id;
  const int row = combo->findText(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_GE(row, 0) << text << " is not in the list";
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 1000));
  QRect item = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
}

// The texts of a combo box's list.
inline std::vector<std::string> ListTexts(ui::Window& window, int id) {
  std::vector<std::string> texts;
  for (int i = 0; i < window.list(id).GetCount(); ++i)
    texts.push_back(window.list(id).GetText(i).value_or(""));
  return texts;
}

class AttributeDialogTest : public SettingsTest {
 protected:
  AttributeDialogTest() {
    context_.files = files_;
    device::RegisterBuiltInDrivers(context_.drivers, context_.files, DialogDriverSetups(sink_));
    main_ = ui::CreateMainWindow(kStrMainDlg, kStrMainMenu, kStrMainIcon, kMainAccelerators,
                                 procedure_);
    EXPECT_NE(main_, nullptr);
    ui::ShowMainWindow(*main_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Top(*main_)));
  }
  ~AttributeDialogTest() override {
    main_->Destroy();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::InstallWindowSystem(previous_);
  }

  ui::ListControl& Selection() { return main_->list(kSelectionList); }

  // Appends an entry to the selection list as the browser does.
  // `text` is what the list shows, by default the path itself.
  void AddEntry(const std::string& path, const std::string& text = {}) {
    const std::string shown = text.empty() ? path : text;
    Selection().AddItem(ui::ListItem{shown, path, 0});
    context_.browser.selection.push_back(SelectionEntry{path, shown, 0});
  }
  // Empties the selection list and its entries.
  void ClearEntries() {
    Selection().ResetContent();
    context_.browser.selection.clear();
  }

  // Selects the entries `rows` with Ctrl+clicks.
  void SelectRows(const std::vector<int>& rows) {
    for (int row : rows) ClickRow(*main_, kSelectionList, row, false, Qt::ControlModifier);
  }

  // A double-click on entry `row` of the selection list.
  void DoubleClickRow(int row) { ClickRow(*main_, kSelectionList, row, true); }

  // A menu key of the main window (Ctrl+S, Ctrl+T).
  void MenuKey(Qt::Key key) {
    // Offscreen, a closed dialog does not make the main window active again.
    QWidget* top = Top(*main_);
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    QTest::keyClick(top->focusWidget() ? top->focusWidget() : top, key, Qt::ControlModifier);
  }

  std::uint32_t Tag(int row) {
    const std::vector<SelectionEntry>& entries = context_.browser.selection;
    return static_cast<std::size_t>(row) < entries.size()
               ? entries[static_cast<std::size_t>(row)].tag
               : 0xFFFFFFFFu;
  }

  QApplication& application_ = TestApplication();
  ui::qt::QtWindowSystem system_;
  ui::WindowSystem* previous_ = ui::InstallWindowSystem(&system_);
  RecordingSink sink_;
  ProgramContext context_{sink_};
  Subsystems subsystems_{context_};
  WindowProcedure procedure_{subsystems_};
  ui::Window* main_ = nullptr;
};

}  // namespace lw::testing
