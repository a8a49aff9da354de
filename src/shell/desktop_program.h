// The entry of the desktop program: the main window from MAIN_DLG with its
// menu, keys and icon, titled with the product name, shown, initialised,
// and the message loop until it is closed.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "shell/program_context.h"

namespace lw {

// The resource name of the main window's accelerator table.
inline constexpr char kMainAccelerators[] = "MAIN_ACCEL";

class WindowProcedure;

// The entry function's first steps: the main window made with `procedure`,
// kept in `context` as the main window, titled with the product name and
// shown, not yet initialised; none when it cannot be made.
ui::Window* OpenMainWindow(ProgramContext& context, WindowProcedure& procedure);

// Runs the program with the main window's `procedure` over the program's
// context, made fresh at start; the procedure must outlive the window, which
// goes after the loop; `files` (absolute paths) start in the selection
// list. Needs the window system and the message sink installed. Gives the
// exit status: 0 after the main window closed, 1 when it could not be made.
int RunDesktopProgram(WindowProcedure& procedure, const std::vector<std::string>& files = {});

}  // namespace lw
