#include "shell/desktop_program.h"

#include "common/message_ids.h"
#include "platform/device/builtin_drivers.h"
#include "platform/resources/string_table.h"
#include "platform/ui/run_dialog.h"
#include "shell/help_commands.h"
#include "shell/main_window.h"
#include "shell/main_window_state.h"
#include "shell/shell_hooks.h"
#include "shell/start_up.h"

namespace lw {

ui::Window* OpenMainWindow(WindowProcedure& procedure) {
  ui::Window* window =
      ui::CreateMainWindow(kStrMainDlg, kStrMainMenu, kStrMainIcon, kMainAccelerators, procedure);
  if (!window) return nullptr;
  CurrentMainWindowState().main_window = window;
  window->SetTitle(LoadString(kMsgProductName).value_or(""));
  ui::ShowMainWindow(*window);
  return window;
}

int RunDesktopProgram() {
  device::RegisterBuiltInDrivers();
  InstallSubsystemHooks(CurrentShellHooks());
  InstallHelpWindowTexts();
  // The procedure outlives the window, which goes after the loop.
  static WindowProcedure procedure;
  ui::Window* window = OpenMainWindow(procedure);
  if (!window) return 1;
  if (!InitMainWindow(*window)) ui::PostQuitMessage(0);
  return ui::RunMessageLoop();
}

}  // namespace lw
