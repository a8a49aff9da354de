// The rescan on activation of the main window: the user comes back from
// another program and finds the file list as it was, with what changed
// meanwhile.
#pragma once

#include "browser/browser_state.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/window.h"

namespace lw {

// Reads the current directory again into the file list, keeping the files
// that were selected and are still there selected ("&Select" enabled while
// any is) and the same entry at the top of the list. A current directory
// that is gone is reported to `sink` (message 90, naming it) and the nearest
// folder above it that can be entered becomes the current directory.
void RefreshDirectory(ui::Window& window, MessageSink& sink, BrowserState& state);

}  // namespace lw
