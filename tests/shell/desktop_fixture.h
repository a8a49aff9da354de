// The desktop program's main window, real and offscreen, with a settings
// folder of its own, the Qt window system, recorded message boxes and
// hourglass, and the browser, printing and attribute dialogs recorded as
// the calls they receive.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "attributes/type_attributes_table.h"
#include "browser/type_filter.h"
#include "common/message_ids.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/run_dialog.h"
#include "platform/ui/wait_cursor.h"
#include "printer/print_settings.h"
#include "settings_fixture.h"
#include "shell/desktop_program.h"
#include "shell/general_settings.h"
#include "shell/main_window.h"
#include "shell/main_window_state.h"
#include "shell/program_context.h"
#include "shell/start_up.h"
#include "shell/subsystems.h"
#include "support/qt_application.h"
#include "support/qt_driver.h"
#include "support/recording_sink.h"

namespace lw::testing {

// Logs the start and end of each hourglass in a list the caller owns. RecordingSubsystems writes
// to the same list, so one vector shows how waits and hook calls interleave; it is held by
// reference and must outlive both objects.
class RecordingCursor final : public WaitCursor {
 public:
  explicit RecordingCursor(std::vector<std::string>& calls) : calls_(calls) {}
  void BeginWait() override { calls_.push_back("wait"); }
  void EndWait() override { calls_.push_back("end wait"); }

 private:
  std::vector<std::string>& calls_;
};

// The subsystems as the calls they receive; a call with a replacement in
// `replaced` runs that instead of being recorded.
class RecordingSubsystems final : public Subsystems {
 public:
  RecordingSubsystems(ProgramContext& context, std::vector<std::string>& calls)
      : Subsystems(context), calls_(calls) {}

  void ApplyTypeFilter(ui::Window& window) override { Record("apply_type_filter", window); }
  // The direction goes into the recorded name. This call does not pass through Record, so an entry
  // in `replaced` has no effect on it.
  void EnableTypeBoxes(ui::Window&, bool enable) override {
    calls_.push_back(enable ? "enable_type_boxes" : "disable_type_boxes");
  }
  void OpenStartDirectory(ui::Window& window) override { Record("open_start_directory", window); }
  void RescanDirectory(ui::Window& window) override { Record("rescan", window); }
  // The activation's rescan counts as a rescan.
  void RefreshDirectory(ui::Window& window) override { Record("rescan", window); }
  bool OnDirectoryListNotify(ui::Window&, ui::ControlEvent event) override {
    return Notify("directory_list", event);
  }
  bool OnFileListNotify(ui::Window&, ui::ControlEvent event) override {
    return Notify("file_list", event);
  }
  bool OnSelectionListNotify(ui::Window&, ui::ControlEvent event) override {
    return Notify("selection_list", event);
  }
  void AddSelectedFiles(ui::Window& window) override { Record("add_selected_files", window); }
  void RemoveSelectedFiles(ui::Window& window) override { Record("remove_selected_files", window); }
  void RunTypeListDialog(ui::Window& window) override { Record("run_type_list_dialog", window); }
  std::string BrowsedDirectory() override { return current_directory; }
  bool OnRemovableVolume() override { return removable; }
  void PrintSelection(ui::Window& window) override { Record("print_selection", window); }
  void RunOptionsDialog(ui::Window& window) override { Record("run_options_dialog", window); }
  void RunFontDialog(ui::Window& window) override { Record("run_font_dialog", window); }
  void RunMarginsDialog(ui::Window& window) override { Record("run_margins_dialog", window); }
  void RunPrinterSetup(ui::Window& window) override { Record("run_printer_setup", window); }
  void EditTypeAttributes(ui::Window& window) override { Record("edit_type_attributes", window); }
  void EditSelectedFileAttributes(ui::Window& window) override {
    Record("edit_selected_file_attributes", window);
  }
  // Joins the arguments with single spaces, so {"xdg-open", "/srv"} is logged as "start xdg-open
  // /srv". The line is logged before the result is decided, so a failed start is recorded too.
  int StartProgram(const std::vector<std::string>& argv) override {
    std::string line = "start";
    for (const std::string& arg : argv) line += " " + arg;
    calls_.push_back(line);
    // The old value is compared and then lowered: with starts_left at 1, the first call returns 1
    // and the second 0. At the default of 0 every start fails, and the count simply goes on below
    // zero.
    return starts_left-- > 0 ? 1 : 0;
  }

  // Keyed by the name handed to Record, such as "run_printer_setup". A replacement that should
  // still show in the log has to add its own entry.
  std::map<std::string, std::function<void(ui::Window&)>> replaced;
  std::string current_directory = "/srv/src";
  bool removable = false;
  int starts_left = 0;  // how many programs start before they fail

 private:
  void Record(const std::string& name, ui::Window& window) {
    auto it = replaced.find(name);
    if (it != replaced.end()) {
      it->second(window);
    } else {
      calls_.push_back(name);
    }
  }
  // Joins list and event into one entry, such as "file_list:select", and returns true whatever the
  // event was.
  bool Notify(const std::string& name, ui::ControlEvent event) {
    const char* what = event == ui::ControlEvent::kSelectionChanged ? "select"
                       : event == ui::ControlEvent::kDoubleClicked  ? "double-click"
                                                                    : "other";
    calls_.push_back(name + ":" + what);
    return true;
  }

  std::vector<std::string>& calls_;
};

// Members are built in declaration order and later ones are given earlier ones: `calls` precedes
// the cursor and the subsystems, and the context precedes the subsystems and the procedure.
// Reordering them would hand over an object that does not exist yet.
class DesktopTest : public SettingsTest {
 protected:
  // The body runs after the member initialisers, so cursor_ is complete and the null given to
  // previous_cursor_ cannot overwrite the saved cursor.
  DesktopTest() { previous_cursor_ = SetWaitCursor(&cursor_); }
  ~DesktopTest() override {
    // Once a test has closed the main window, the context's pointer is null while window_ keeps
    // its old value; clearing it stops Destroy from being called on a window that is gone.
    if (window_ && !context_.main_window.main_window) window_ = nullptr;
    if (window_) window_->Destroy();
    // Carries out the deletions Qt has deferred while the window system and the context still
    // exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetWaitCursor(previous_cursor_);
    ui::InstallWindowSystem(previous_system_);
  }

  // The entry function's steps: the main window made, titled, shown and
  // initialised.
  void Start() {
    window_ = OpenMainWindow(context_, procedure_);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Top(*window_)));
    ASSERT_EQ(InitMainWindow(subsystems_, *window_), 1);
    // Drops what start-up itself recorded, so that a test compares only the calls it causes.
    calls.clear();
  }

  // Activates another window and then the main window again, as switching
  // to another program and back does.
  void SwitchAwayAndBack() {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Top(*window_)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Top(*window_)));
  }

  bool Closed() const { return context_.main_window.main_window == nullptr; }

  std::vector<std::string> calls;

  RecordingSink sink;
  QApplication& application_ = TestApplication();
  ui::qt::QtWindowSystem system_;
  // Installing is a side effect of this initialiser, so system_ must be declared above it. The
  // destructor puts the previous system back before system_ is destroyed.
  ui::WindowSystem* previous_system_ = ui::InstallWindowSystem(&system_);
  RecordingCursor cursor_{calls};
  WaitCursor* previous_cursor_ = nullptr;
  ProgramContext context_{sink};
  RecordingSubsystems subsystems_{context_, calls};
  WindowProcedure procedure_{subsystems_};
  ui::Window* window_ = nullptr;
};

}  // namespace lw::testing
