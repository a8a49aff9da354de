#include "shell/main_window.h"

#include "platform/fonts/font_configuration.h"
#include "printer/print_settings.h"
#include "shell/close_main_window.h"
#include "shell/dispatch_command.h"
#include "shell/main_window_state.h"
#include "shell/shell_hooks.h"

namespace lw {

int WindowProcedure::command(ui::Window& window, int id, int notification) {
  return DispatchCommand(window, id, notification);
}

int WindowProcedure::close(ui::Window& window) {
  CloseMainWindow(window);
  return 1;
}

void WindowProcedure::activate(ui::Window& window) {
  // Fonts installed while the program was in the background.
  if (fonts::FontConfigurationChanged()) font_change(window);
  ShellHooks& hooks = CurrentShellHooks();
  bool removable = hooks.on_removable_volume && hooks.on_removable_volume();
  if (removable || CurrentMainWindowState().printing || window.IsMinimized()) return;
  if (CurrentMainWindowState().browser_busy) return;
  BrowserBusy busy;
  CallHook(hooks.rescan_directory, window);
}

void WindowProcedure::query_end_session(ui::Window& window) {
  OfferSaveFormatting(window);
}

void WindowProcedure::devmode_change(ui::Window&) {
  CurrentPrintSettings().font.font_checked = 0;
}

void WindowProcedure::font_change(ui::Window&) {
  CurrentPrintSettings().font.font_checked = 0;
}

}  // namespace lw
