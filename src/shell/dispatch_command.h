// DispatchCommand: every command of the main window (menu items,
// accelerators, the lists, the buttons, the type boxes) to the action that
// owns it.
#pragma once

#include "platform/ui/window.h"
#include "shell/subsystems.h"

namespace lw {

// Gives 1 when the command was handled (for the help commands, what the
// help window gave), else 0. "&Select", "&Unselect" and "&Print" only beep
// while a print run is under way.
int DispatchCommand(Subsystems& subsystems, ui::Window& window, int id, int notification);

}  // namespace lw
