// The order of sorted lists: case-insensitive as LBS_SORT sorts, whatever
// the toolkit's own sorting does.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/list_control.h"

namespace lw::ui {

// <0, 0 or >0 as `a` sorts before, with or after `b`: ASCII letters
// compare without case, other bytes by value; equal texts without case
// then compare by their bytes, so the order is total.
int CompareListText(std::string_view a, std::string_view b);

// The row at which `text` goes into `items` (sorted): after every entry
// that does not sort after it.
int SortedInsertRow(const std::vector<ListItem>& items, std::string_view text);

// Sorts `items` in list order, keeping equal ones in their order.
void SortListItems(std::vector<ListItem>& items);

}  // namespace lw::ui
