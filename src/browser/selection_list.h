// The list of files selected for printing: full paths collected from any
// directory in the order of adding, each with its override tag, kept in
// the browser state's entries that the list shows row for row, and the
// state of "&Select", "&Unselect", "&Print" and the menu item "&Set
// attributes for selected file...". An entry is added to or removed from
// the entries only when the list took the change, so the two never
// disagree.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/file_attributes_table.h"
#include "browser/browser_state.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/window.h"

namespace lw {

// "&Select" and a double click in the file list: appends the selected
// names of the file list in its order. When every one was added, the file
// list's selection is cleared, "&Select" disabled and "&Print" enabled.
void AddSelectedFiles(ui::Window& window, MessageSink& sink, BrowserState& state);

// Appends the full path of the file named `name` (raw bytes) in the
// current directory. 1, or 0 after message 17 when the list cannot take it.
int AddSelectionEntry(ui::Window& window, MessageSink& sink, BrowserState& state,
                      std::string_view name);

// Files named outside the lists (the command line): each regular file of
// `paths` (absolute) is appended by its full path, as "&Select" appends it,
// and "&Print" is enabled once one is there; a path that is no regular
// file is reported (message 1) and left out. Gives how many were added.
int AddNamedFiles(ui::Window& window, MessageSink& sink, BrowserState& state,
                  const std::vector<std::string>& paths);

// "&Unselect": removes every selected entry; grays "&Unselect" and the menu
// item, and "&Print" when the list is empty.
void RemoveSelectedFiles(ui::Window& window, MessageSink& sink,
                         std::vector<SelectionEntry>& entries, FileAttributesTable& overrides);

// Removes entry `index` and then releases its slot in `overrides`; a
// deletion that fails is reported (message 18) and keeps the entry and
// its slot. An empty list grays "&Unselect", "&Print" and the menu item.
void RemoveSelectionEntry(ui::Window& window, MessageSink& sink,
                          std::vector<SelectionEntry>& entries, FileAttributesTable& overrides,
                          int index);

// Events of the selection list: a change of selection enables
// "&Unselect" and the menu item while entries are selected; a double click
// runs `edit_attributes` (the file listing attributes of each selected
// entry). True when the event was handled.
bool OnSelectionListNotify(ui::Window& window, ui::ControlEvent event,
                           const std::function<void(ui::Window&)>& edit_attributes);

}  // namespace lw
