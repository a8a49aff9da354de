// Dialogs run by the string number of their template name, as the program
// names them (RunDialog), and the other windows of the program, through
// the installed window system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialog_procedure.h"
#include "platform/ui/help_request.h"
#include "platform/ui/window.h"

namespace lw::ui {

// Runs the dialog whose template name is string `template_number` modally:
// gives EndDialog's value; 0, showing nothing, when the string table has no
// such string; -1 when the dialog cannot be made (no such template, no
// window system).
int RunDialog(int template_number, Window* owner, DialogProcedure& procedure);

// The same for a modeless dialog: the window, or none.
Window* CreateModelessDialog(int template_number, Window* owner, DialogProcedure& procedure);

// The main window from the templates named by strings `dialog_number` and
// `menu_number`, the accelerator table `accelerators` and the icon named by
// string `icon_number`; none when any of them is missing.
Window* CreateMainWindow(int dialog_number, int menu_number, int icon_number,
                         std::string_view accelerators, MainWindowProcedure& procedure);

// Through the installed window system; without one they do nothing and
// RunMessageLoop gives 0 at once, Help false.
void ShowMainWindow(Window& main);
int RunMessageLoop();
void PostQuitMessage(int exit_code);
bool Help(Window* owner, const std::string& path, HelpCommand command, int context);
std::optional<std::string> ChooseFolder(Window* owner, const std::string& caption,
                                        const std::string& start);
void SendDevModeChange();

}  // namespace lw::ui
