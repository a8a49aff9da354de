// The printer's dialogs on the real Qt widgets, offscreen, as a user works
// them: a settings folder and a WIN.INI of the test's own, recorded message
// boxes and hourglass.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/wait_cursor.h"
#include "printer/print_settings.h"
#include "printer_fixture.h"
#include "support/dialog_actions.h"
#include "support/qt_application.h"
#include "support/recording_sink.h"

namespace lw::testing {

class DialogTest : public PrinterTest {
 protected:
  DialogTest() { previous_cursor_ = SetWaitCursor(&cursor_); }
  ~DialogTest() override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetWaitCursor(previous_cursor_);
    ui::InstallWindowSystem(previous_system_);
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
