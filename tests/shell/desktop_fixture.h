// The desktop program's main window, real and offscreen, with a settings
// folder of its own, the Qt window system, recorded message boxes and
// hourglass, and the hooks of the browser, printing and attribute dialogs
// recorded as the calls they receive.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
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
#include "shell/shell_hooks.h"
#include "shell/start_up.h"
#include "support/program_state.h"
#include "support/qt_application.h"
#include "support/qt_driver.h"
#include "support/recording_sink.h"

namespace lw::testing {

class RecordingCursor final : public WaitCursor {
 public:
  explicit RecordingCursor(std::vector<std::string>& calls) : calls_(calls) {}
  void BeginWait() override { calls_.push_back("wait"); }
  void EndWait() override { calls_.push_back("end wait"); }

 private:
  std::vector<std::string>& calls_;
};

class DesktopTest : public SettingsTest {
 protected:
  DesktopTest() {
    testing::ResetProgramState();
    RecordHooks();
    previous_cursor_ = SetWaitCursor(&cursor_);
  }
  ~DesktopTest() override {
    if (window_ && !CurrentMainWindowState().main_window) window_ = nullptr;
    if (window_) window_->Destroy();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetWaitCursor(previous_cursor_);
    ui::InstallWindowSystem(previous_system_);
    CurrentShellHooks() = ShellHooks{};
    CurrentMainWindowState() = MainWindowState{};
  }

  // The entry function's steps: the main window made, titled, shown and
  // initialised.
  void Start() {
    window_ = OpenMainWindow(procedure_);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Top(*window_)));
    ASSERT_EQ(InitMainWindow(*window_), 1);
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

  bool Closed() const { return CurrentMainWindowState().main_window == nullptr; }

  void RecordHooks() {
    ShellHooks& hooks = CurrentShellHooks();
    hooks = ShellHooks{};
    auto record = [this](const char* name) {
      return [this, name](ui::Window&) { calls.push_back(name); };
    };
    auto notify = [this](const char* name) {
      return [this, name](ui::Window&, int code) {
        calls.push_back(std::string(name) + ":" + std::to_string(code));
        return 1;
      };
    };
    hooks.apply_type_filter = record("apply_type_filter");
    hooks.enable_type_boxes = [this](ui::Window&, bool enable) {
      calls.push_back(enable ? "enable_type_boxes" : "disable_type_boxes");
    };
    hooks.open_start_directory = record("open_start_directory");
    hooks.rescan_directory = record("rescan");
    hooks.on_directory_list_notify = notify("directory_list");
    hooks.on_file_list_notify = notify("file_list");
    hooks.on_selection_list_notify = notify("selection_list");
    hooks.add_selected_files = record("add_selected_files");
    hooks.remove_selected_files = record("remove_selected_files");
    hooks.run_type_list_dialog = record("run_type_list_dialog");
    hooks.current_directory = [this] { return current_directory; };
    hooks.on_removable_volume = [this] { return removable; };
    hooks.print_selection = record("print_selection");
    hooks.run_options_dialog = record("run_options_dialog");
    hooks.run_font_dialog = record("run_font_dialog");
    hooks.run_margins_dialog = record("run_margins_dialog");
    hooks.run_printer_setup = record("run_printer_setup");
    hooks.edit_type_attributes = record("edit_type_attributes");
    hooks.edit_selected_file_attributes = record("edit_selected_file_attributes");
    hooks.start_program = [this](const std::vector<std::string>& argv) {
      std::string line = "start";
      for (const std::string& arg : argv) line += " " + arg;
      calls.push_back(line);
      return starts_left-- > 0 ? 1 : 0;
    };
  }

  std::vector<std::string> calls;
  std::string current_directory = "/srv/src";
  bool removable = false;
  int starts_left = 0;  // how many programs start before they fail

  RecordingSink sink;
  QApplication& application_ = TestApplication();
  ui::qt::QtWindowSystem system_;
  ui::WindowSystem* previous_system_ = ui::InstallWindowSystem(&system_);
  RecordingCursor cursor_{calls};
  WaitCursor* previous_cursor_ = nullptr;
  WindowProcedure procedure_;
  ui::Window* window_ = nullptr;
};

}  // namespace lw::testing
