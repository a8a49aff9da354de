// The file list of the main window: the files of the current directory that
// pass the type filter, each entry showing its name's display form and
// keeping its raw bytes, filled in one call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "browser/browser_state.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/list_control.h"
#include "platform/ui/window.h"

namespace lw {

// Adds the file named by the raw bytes `name` to the entries of a fill.
void AddFileListEntry(std::vector<ui::ListItem>& entries, std::string_view name);

// Shows the current directory in its text and fills the file list with
// those of `names` (raw, in any order) that the type filter passes; nothing
// is selected afterwards and "&Select" is disabled.
void ShowFileList(ui::Window& window, const BrowserState& state,
                  const std::vector<std::string>& names);

// Reads the current directory again into the file list. A directory that
// can no longer be read shows an empty list.
void RescanDirectory(ui::Window& window, const BrowserState& state);

// Events of the file list: a change of selection enables "&Select" while
// entries are selected; a double click adds the selected files to the
// selection list. True when the event was handled.
bool OnFileListNotify(ui::Window& window, MessageSink& sink, BrowserState& state,
                      ui::ControlEvent event);

}  // namespace lw
