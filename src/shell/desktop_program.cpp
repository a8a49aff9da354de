/*
 * Brings up the desktop program and runs it until it quits. RunDesktopProgram registers the
 * drivers and help texts, opens the main window, initialises it, loads the start files and enters
 * the message loop. The files come last because they go into a window that must already be
 * initialised.
 */
#include "shell/desktop_program.h"

#include "common/message_ids.h"
#include "platform/device/builtin_drivers.h"
#include "platform/resources/string_table.h"
#include "platform/ui/run_dialog.h"
#include "printer/driver_setups.h"
#include "shell/help_commands.h"
#include "shell/main_window.h"
#include "shell/start_up.h"

namespace lw {

ui::Window* OpenMainWindow(ProgramContext& context, WindowProcedure& procedure) {
  ui::Window* window =
      ui::CreateMainWindow(kStrMainDlg, kStrMainMenu, kStrMainIcon, kMainAccelerators, procedure);
  if (!window) return nullptr;
  // Stored before the window is shown, so code that runs from then on can find it through the
  // context.
  context.main_window.main_window = window;
  window->SetTitle(LoadString(kMsgProductName).value_or(""));
  ui::ShowMainWindow(*window);
  return window;
}

int RunDesktopProgram(WindowProcedure& procedure, const std::vector<std::string>& files) {
  Subsystems& subsystems = procedure.subsystems();
  ProgramContext& context = subsystems.context();
  // The PDF drivers read the settings files when they make a device, after
  // the start-up has found them.
  device::RegisterBuiltInDrivers(context.drivers, context.files, DialogDriverSetups(context.sink));
  InstallHelpWindowTexts();
  ui::Window* window = OpenMainWindow(context, procedure);
  if (!window) return 1;
  if (!InitMainWindow(subsystems, *window)) {
    // A failed initialisation still enters the loop, which ends on this quit message; the start
    // files are skipped.
    ui::PostQuitMessage(0);
  } else {
    OpenStartFiles(subsystems, *window, files);
  }
  return ui::RunMessageLoop();
}

}  // namespace lw
