// The type filter's check boxes in the main window and the check mark of
// "Show &all files in directory".
#pragma once

#include "browser/type_filter.h"
#include "platform/ui/window.h"

namespace lw {

// Captions, states and enabling of the eight type boxes and the menu check
// mark from the type filter: each box with a key takes its default state,
// a box without one is empty, unchecked and disabled.
void ApplyTypeFilter(ui::Window& window, TypeFilter& filter);

// Enables or disables the boxes that have a key, and their group box.
// Boxes without a key stay disabled.
void EnableTypeBoxes(ui::Window& window, const TypeFilter& filter, bool enable);

}  // namespace lw
