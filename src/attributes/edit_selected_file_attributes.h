// EditSelectedFileAttributes: the file listing attributes dialog for each
// selected entry of the selection list, in list order (Ctrl+S, and a
// double-click in the list).
#pragma once

#include <vector>

#include "attributes/file_attributes_table.h"
#include "attributes/selection_entry.h"
#include "attributes/type_attributes_table.h"
#include "common/local_heap.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/window.h"

namespace lw {

// Runs FILE_ATTR_DLG over `owner` once for each of `entries` that its
// selection list (1202) shows selected, with the program's tables. Cancel
// in one run does not stop the next. The working record comes from `heap`;
// the messages go to `sink`.
void EditSelectedFileAttributes(ui::Window& owner, MessageSink& sink,
                                std::vector<SelectionEntry>& entries, FileAttributesTable& files,
                                const TypeAttributesTable& types, LocalHeap& heap);

}  // namespace lw
