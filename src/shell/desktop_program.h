// The entry of the desktop program: the main window from MAIN_DLG with its
// menu, keys and icon, titled with the product name, shown, initialised,
// and the message loop until it is closed.
#pragma once

#include "platform/ui/window.h"

namespace lw {

// The resource name of the main window's accelerator table.
inline constexpr char kMainAccelerators[] = "MAIN_ACCEL";

class WindowProcedure;

// The entry function's first steps: the main window made with `procedure`,
// kept as the main window, titled with the product name and shown, not yet
// initialised; none when it cannot be made.
ui::Window* OpenMainWindow(WindowProcedure& procedure);

// Needs the window system and the message sink installed. Gives the exit
// status: 0 after the main window closed, 1 when it could not be made.
int RunDesktopProgram();

}  // namespace lw
