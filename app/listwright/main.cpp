// The desktop program: its state, Qt's application object, then the message
// box, the window system and the hourglass on Qt, then the program itself.
#include <QApplication>

#include "common/message_ids.h"
#include "platform/files/file_size_signal.h"
#include "platform/profile/file_paths.h"
#include "platform/resources/string_table.h"
#include "platform/ui/qt/qt_message_sink.h"
#include "platform/ui/qt/qt_wait_cursor.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/window_system.h"
#include "shell/desktop_program.h"
#include "shell/main_window.h"
#include "shell/program_context.h"
#include "shell/settings_lock_wait.h"
#include "shell/subsystems.h"

int main(int argc, char** argv) {
  // The program's state and the main window's procedure outlive Qt's
  // application object, which takes the main window with it.
  lw::ProgramContext context;
  lw::Subsystems subsystems(context);
  lw::WindowProcedure procedure(subsystems);
  QApplication application(argc, argv);
  // A file-size limit makes a write fail (reported as any failed print)
  // instead of killing the program.
  lw::files::IgnoreFileSizeSignal();
  lw::ui::qt::QtMessageSink sink(lw::LoadString(lw::kStrErrorCaption).value_or(""));
  lw::ScopedMessageSink message_box(sink);
  lw::ui::qt::QtWindowSystem window_system;
  lw::ui::InstallWindowSystem(&window_system);
  lw::ui::qt::QtWaitCursor wait_cursor;
  lw::SetWaitCursor(&wait_cursor);
  // A settings write that waits for another writer's lock shows the wait
  // and lets the user give it up.
  lw::SettingsLockWait lock_wait;
  context.files.lock_wait = &lock_wait;
  int status = lw::RunDesktopProgram(procedure);
  context.files.lock_wait = nullptr;
  lw::SetWaitCursor(nullptr);
  lw::ui::InstallWindowSystem(nullptr);
  return status;
}
