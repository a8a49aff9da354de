/*
 * Turns string-table numbers into template names, loads the templates by name and hands them to
 * the installed window system, which makes the windows. Each function fetches that system afresh
 * and keeps nothing between calls, so a newly installed system serves from the next call on.
 */
#include "platform/ui/run_dialog.h"

#include "platform/resources/string_table.h"
#include "platform/ui/window_system.h"

namespace lw::ui {

int RunDialog(int template_number, Window* owner, DialogProcedure& procedure) {
  auto name = LoadString(template_number);
  // Tested before the window system, so an unknown number gives 0 even when no system is
  // installed; -1 is left for a missing system or template.
  if (!name) return 0;
  WindowSystem* system = CurrentWindowSystem();
  auto dialog = LoadDialogTemplate(*name);
  if (!system || !dialog) return -1;
  return system->RunDialog(*dialog, owner, procedure);
}

Window* CreateModelessDialog(int template_number, Window* owner, DialogProcedure& procedure) {
  auto name = LoadString(template_number);
  WindowSystem* system = CurrentWindowSystem();
  if (!name || !system) return nullptr;
  auto dialog = LoadDialogTemplate(*name);
  if (!dialog) return nullptr;
  return system->CreateDialog(*dialog, owner, procedure);
}

Window* CreateMainWindow(int dialog_number, int menu_number, int icon_number,
                         std::string_view accelerators, MainWindowProcedure& procedure) {
  WindowSystem* system = CurrentWindowSystem();
  auto dialog_name = LoadString(dialog_number);
  auto menu_name = LoadString(menu_number);
  auto icon_name = LoadString(icon_number);
  // Of the icon only the name is checked: its image is not loaded here, so a missing image does
  // not stop the window at this point.
  if (!system || !dialog_name || !menu_name || !icon_name) return nullptr;
  auto client = LoadDialogTemplate(*dialog_name);
  auto menu = LoadMenuTemplate(*menu_name);
  auto keys = LoadAcceleratorTable(accelerators);
  if (!client || !menu || !keys) return nullptr;
  // The template is a temporary holding copies of the loaded parts; it ends with this call, so a
  // window system must copy whatever the window needs later.
  return system->CreateMainWindow(MainWindowTemplate{*client, *menu, *keys, *icon_name}, procedure);
}

void ShowMainWindow(Window& main) {
  if (WindowSystem* system = CurrentWindowSystem()) system->ShowMainWindow(main);
}

int RunMessageLoop() {
  WindowSystem* system = CurrentWindowSystem();
  return system ? system->RunMessageLoop() : 0;
}

void PostQuitMessage(int exit_code) {
  if (WindowSystem* system = CurrentWindowSystem()) system->PostQuitMessage(exit_code);
}

bool Help(Window* owner, const std::string& path, HelpCommand command, int context) {
  WindowSystem* system = CurrentWindowSystem();
  return system ? system->Help(owner, path, command, context) : false;
}

std::optional<std::string> ChooseFolder(Window* owner, const std::string& caption,
                                        const std::string& start) {
  WindowSystem* system = CurrentWindowSystem();
  if (!system) return std::nullopt;
  return system->ChooseFolder(owner, caption, start);
}

void SendDevModeChange() {
  if (WindowSystem* system = CurrentWindowSystem()) system->SendDevModeChange();
}

}  // namespace lw::ui
