// DispatchCommand: every command of the main window (menu items,
// accelerators, the lists, the buttons, the type boxes) to the action that
// owns it.
#pragma once

#include "platform/ui/window.h"
#include "shell/subsystems.h"

namespace lw {

// True when the command was handled (for the help commands, what the help
// window gave). "&Select", "&Unselect" and "&Print" only beep while a print
// run is under way.
bool DispatchCommand(Subsystems& subsystems, ui::Window& window, int id, ui::ControlEvent event);

}  // namespace lw
