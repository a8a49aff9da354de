// The desktop program's main window, real and offscreen, with the printers
// of a WIN.INI file of the test's own, the program's hooks, drivers and
// set-up dialogs installed, recorded message boxes and hourglass, and the
// selection list filled as the browser fills it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "browser/type_filter.h"
#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/device/builtin_drivers.h"
#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/run_dialog.h"
#include "platform/ui/wait_cursor.h"
#include "printer/device_faces.h"
#include "printer/driver_setups.h"
#include "printer/print_settings.h"
#include "printer/printer_fixture.h"
#include "shell/desktop_program.h"
#include "shell/general_settings.h"
#include "shell/main_window.h"
#include "shell/main_window_state.h"
#include "shell/program_context.h"
#include "shell/start_up.h"
#include "shell/subsystems.h"
#include "support/dialog_actions.h"
#include "support/qt_application.h"
#include "support/recording_sink.h"

namespace lw::testing {

// The "Printing..." window while it is shown, else none.
inline ui::qt::DialogWidget* ProgressWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = dynamic_cast<ui::qt::DialogWidget*>(widget);
    if (dialog && dialog->isVisible() && dialog->windowTitle() == "Printing...") return dialog;
  }
  return nullptr;
}

// The program's subsystems, with the type attributes dialog replaceable.
class TestSubsystems final : public Subsystems {
 public:
  using Subsystems::Subsystems;
  void EditTypeAttributes(ui::Window& window) override {
    if (edit_type_attributes) {
      edit_type_attributes(window);
    } else {
      Subsystems::EditTypeAttributes(window);
    }
  }
  std::function<void(ui::Window&)> edit_type_attributes;
};

class DesktopPrintTest : public PrinterTest {
 protected:
  DesktopPrintTest() {
    context_.browser.filter.show_all = 1;
    context_.files = files_;
    device::RegisterBuiltInDrivers(context_.drivers, context_.files, DialogDriverSetups(sink));
    previous_cursor_ = SetWaitCursor(&cursor_);
  }
  ~DesktopPrintTest() override {
    if (window_ && context_.main_window.main_window) window_->Destroy();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetWaitCursor(previous_cursor_);
    ui::InstallWindowSystem(previous_system_);
  }

  // A TEXT printer writing to `text_out_`, and the PDF printer writing to
  // `pdf_folder_`, each with its font saved; `default_printer` is the
  // system's default.
  void WritePrinters(const std::string& default_printer) {
    WriteWinIni("[windows]\ndevice=" + default_printer + "\n[PrinterPorts]\nText=TEXT," +
                text_out_ + "\nPDF Printer=PDF," + pdf_folder_ + "\n");
  }

  // The entry function's steps: the main window made, shown and
  // initialised.
  void Start() {
    window_ = OpenMainWindow(context_, procedure_);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Top(*window_)));
    ASSERT_EQ(InitMainWindow(subsystems_, *window_), 1);
    events.clear();
  }

  // Appends a file to the list of files selected for printing, as the
  // browser does, and enables "&Print".
  void Select(const std::string& path) {
    window_->list(kSelectionList).AddItem({path, {}, 0});
    context_.browser.selection.push_back(SelectionEntry{path, path, 0});
    window_->EnableItem(kPrintButton, true);
  }

  std::vector<std::string> SelectionEntries() {
    std::vector<std::string> entries;
    ui::ListControl& list = window_->list(kSelectionList);
    for (int i = 0; i < list.GetCount(); ++i) {
      std::string text;
      text = list.GetText(i).value_or("");
      entries.push_back(text);
    }
    return entries;
  }

  void PressPrint() { Click(*window_, kPrintButton); }

  // Every top-level menu of the menu bar enabled (or, with false, every one
  // disabled).
  bool MenusEnabled(bool enabled) {
    auto* bar = Top(*window_)->findChild<QMenuBar*>();
    if (!bar) return false;
    for (QAction* action : bar->actions()) {
      if (!action->isSeparator() && action->isEnabled() != enabled) return false;
    }
    return true;
  }

  // The three lists and their labels enabled (or, with false, disabled).
  bool ListsEnabled(bool enabled) {
    for (int id : {kDirectoryList, kFileList, kSelectionList, kDirectoryListLabel, kFileListLabel,
                   kSelectionListLabel}) {
      if (window_->IsItemEnabled(id) != enabled) return false;
    }
    return true;
  }

  std::string text_out_ = folder_.file("out.txt");
  std::string pdf_folder_ = folder_.file("Listings");
  std::vector<std::string> events;
  RecordingSink sink;
  QApplication& application_ = TestApplication();
  ui::qt::QtWindowSystem system_;
  ui::WindowSystem* previous_system_ = ui::InstallWindowSystem(&system_);
  RecordingWait cursor_{events, [] { return ProgressWindow() ? " (progress shown)" : ""; }};
  WaitCursor* previous_cursor_ = nullptr;
  ProgramContext context_{sink};
  TestSubsystems subsystems_{context_};
  WindowProcedure procedure_{subsystems_};
  ui::Window* window_ = nullptr;
};

}  // namespace lw::testing
