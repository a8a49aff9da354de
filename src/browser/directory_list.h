// The directory list of the main window and the changes of directory: the
// parent, the subdirectories and the volumes, each entry carrying what it
// leads to; entering one refills both lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "browser/browser_state.h"
#include "platform/ui/window.h"

namespace lw {

// Changes to `path` (absolute, or relative to the current directory) and
// refills both lists. 1 on success; 0, with nothing changed (the directory,
// its volume's type and both lists), when it cannot be entered or read.
int ChangeDirectory(ui::Window& window, BrowserState& state, std::string_view path);

// The start-up's directory: `saved` when it is given and can be entered,
// else the process's current directory (its lists empty when it cannot be
// read, so the user can still move away).
void OpenStartDirectory(ui::Window& window, BrowserState& state,
                        const std::optional<std::string>& saved);

// A double click on an entry of the directory list changes to the folder it
// stands for. True when the event was handled.
bool OnDirectoryListNotify(ui::Window& window, BrowserState& state, ui::ControlEvent event);

}  // namespace lw
