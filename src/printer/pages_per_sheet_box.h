// The "Pages per sheet" box of the printer setup dialogs.
#pragma once

#include "platform/ui/window.h"

namespace lw {

// Fills `box` with the choices 1, 2 and 4, each item's data its number, and
// selects `current`; nothing is selected when it is none of them.
void FillPagesPerSheetBox(ui::ListControl& box, int current);

}  // namespace lw
