// The desktop program: --help and --version answered before anything
// starts; its state, Qt's application object, then the message box, the
// window system and the hourglass on Qt, then the program itself with the
// files named on the command line.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/message_ids.h"
#include "platform/files/file_size_signal.h"
#include "platform/profile/file_paths.h"
#include "platform/resources/string_table.h"
#include "platform/ui/qt/qt_message_sink.h"
#include "platform/ui/qt/qt_wait_cursor.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/window_system.h"
#include "shell/desktop_command_line.h"
#include "shell/desktop_program.h"
#include "shell/main_window.h"
#include "shell/program_context.h"
#include "shell/settings_lock_wait.h"
#include "shell/subsystems.h"

int main(int argc, char** argv) {
  // Qt's own options are removed only once its application object exists,
  // which needs a display; help and version need none.
  const lw::DesktopCommandLine early =
      lw::ParseDesktopCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (early.help) {
    std::fputs(lw::DesktopUsage().c_str(), stdout);
    return 0;
  }
  if (early.version) {
    std::printf("listwright %s\n", LW_VERSION);
    return 0;
  }
  // The program's state and the main window's procedure outlive Qt's
  // application object, which takes the main window with it.
  lw::ui::qt::QtMessageSink sink(lw::LoadString(lw::kStrErrorCaption).value_or(""));
  lw::ProgramContext context{sink};
  lw::Subsystems subsystems(context);
  lw::WindowProcedure procedure(subsystems);
  QApplication application(argc, argv);
  const lw::DesktopCommandLine line =
      lw::ParseDesktopCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.error) {
    std::fprintf(stderr, "listwright: %s\n%s", line.error->c_str(), lw::DesktopUsage().c_str());
    return 2;
  }
  std::vector<std::string> files;
  for (const std::string& file : line.files) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    files.push_back(error ? file : absolute.lexically_normal().string());
  }
  // A file-size limit makes a write fail (reported as any failed print)
  // instead of killing the program.
  lw::files::IgnoreFileSizeSignal();
  lw::ui::qt::QtWindowSystem window_system;
  lw::ui::InstallWindowSystem(&window_system);
  lw::ui::qt::QtWaitCursor wait_cursor;
  lw::SetWaitCursor(&wait_cursor);
  // A settings write that waits for another writer's lock shows the wait
  // and lets the user give it up.
  lw::SettingsLockWait lock_wait(sink);
  context.files.lock_wait = &lock_wait;
  int status = lw::RunDesktopProgram(procedure, files);
  context.files.lock_wait = nullptr;
  lw::SetWaitCursor(nullptr);
  lw::ui::InstallWindowSystem(nullptr);
  return status;
}
