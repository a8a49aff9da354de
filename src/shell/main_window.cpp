/*
 * Turns the main window's events into calls on the subsystems, with little logic of its own. What
 * it adds is the guarding: rescans and drops first look at the shared MainWindowState, then hold
 * browser_busy while they work, so that events arriving in the middle are turned away.
 */
#include "shell/main_window.h"

#include "platform/fonts/font_configuration.h"
#include "shell/close_main_window.h"
#include "shell/dispatch_command.h"
#include "shell/main_window_state.h"

namespace lw {

bool WindowProcedure::command(ui::Window& window, int id, ui::ControlEvent event) {
  return DispatchCommand(subsystems_, window, id, event);
}

bool WindowProcedure::close(ui::Window& window) {
  CloseMainWindow(subsystems_, window);
  return true;
}

void WindowProcedure::activate(ui::Window& window) {
  // Fonts installed while the program was in the background.
  if (fonts::FontConfigurationChanged()) font_change(window);
  MainWindowState& state = subsystems_.context().main_window;
  if (subsystems_.OnRemovableVolume() || state.printing || window.IsMinimized()) return;
  if (state.browser_busy) return;
  // Taken only after the test above, which would otherwise see this call's own count and never let
  // a rescan through.
  BrowserBusy busy(state);
  subsystems_.RefreshDirectory(window);
}

bool WindowProcedure::accepts_drop(ui::Window&) {
  const MainWindowState& state = subsystems_.context().main_window;
  return !state.printing && state.browser_busy == 0;
}

void WindowProcedure::drop_files(ui::Window& window, const std::vector<std::string>& paths) {
  // Tested again at the drop itself, so that a print run or command begun since the drop was
  // offered still refuses the files.
  if (!accepts_drop(window)) return;
  BrowserBusy busy(subsystems_.context().main_window);
  subsystems_.AddDroppedFiles(window, paths);
}

void WindowProcedure::query_end_session(ui::Window& window) {
  ProgramContext& context = subsystems_.context();
  OfferSaveFormatting(window, context.sink, context.type_attributes, context.files);
}

void WindowProcedure::devmode_change(ui::Window&) {
  subsystems_.context().print_settings.font.font_checked = 0;
}

void WindowProcedure::font_change(ui::Window&) {
  subsystems_.context().print_settings.font.font_checked = 0;
}

}  // namespace lw
