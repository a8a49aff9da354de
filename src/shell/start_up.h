// InitMainWindow: everything the program reads at start-up, in order,
// under the hourglass.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "shell/subsystems.h"

namespace lw {

// The paths of the settings and help files; the type filter and its boxes;
// the general settings; the start directory and both lists; the current
// printer; the type attributes table. Gives 1.
int InitMainWindow(Subsystems& subsystems, ui::Window& window);

// The files named on the command line (absolute paths) in the selection
// list; with one file, its folder becomes the current directory first.
void OpenStartFiles(Subsystems& subsystems, ui::Window& window,
                    const std::vector<std::string>& files);

}  // namespace lw
