// Files and folders dropped on the main window from a file manager.
#pragma once

#include <string>
#include <vector>

#include "browser/browser_state.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/window.h"

namespace lw {

// The files of `paths` (absolute) join the selection list as "&Select"
// adds them; the first folder among them becomes the current directory.
// A path that is neither is reported to `sink` as the command line's
// files are.
void AddDroppedFiles(ui::Window& window, MessageSink& sink, BrowserState& state,
                     const std::vector<std::string>& paths);

}  // namespace lw
