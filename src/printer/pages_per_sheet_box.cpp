/*
 * Builds the pages-per-sheet list, storing each number as item data so that callers need not parse
 * the text.
 */
#include "printer/pages_per_sheet_box.h"

#include <cstdint>
#include <string>

namespace lw {

void FillPagesPerSheetBox(ui::ListControl& box, int current) {
  for (int pages : {1, 2, 4}) {
    box.AddItem({std::to_string(pages), {}, static_cast<std::uint32_t>(pages)});
    if (pages == current) box.SetCurSel(box.GetCount() - 1);
  }
}

}  // namespace lw
