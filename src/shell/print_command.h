// The "&Print" button of the main window: the print run over its list of
// selected files.
#pragma once

#include "platform/ui/window.h"
#include "shell/program_context.h"

namespace lw {

// The run with the program's settings and tables, the progress window and
// the dialogs it may need, under the hourglass until the progress window
// shows. Runs on this thread; the run's pumps keep every window answered.
void PrintFromMainWindow(ui::Window& main, ProgramContext& context);
// The same run over entry `entry` of the list alone (the print preview's
// Print).
void PrintEntryFromMainWindow(ui::Window& main, ProgramContext& context, int entry);

}  // namespace lw
