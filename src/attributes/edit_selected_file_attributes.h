// EditSelectedFileAttributes: the file listing attributes dialog for each
// selected entry of the selection list, in list order (Ctrl+S, and a
// double-click in the list).
#pragma once

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "platform/ui/window.h"

namespace lw {

// Runs FILE_ATTR_DLG over `owner` once for each selected entry of its
// selection list, with the program's tables.
void EditSelectedFileAttributes(ui::Window& owner);

// The same with the tables given.
void EditSelectedFileAttributes(ui::Window& owner, FileAttributesTable& overrides,
                                const TypeAttributesTable& types);

}  // namespace lw
