/*
 * Divides a sheet into equal cells and computes the scale and corner that centre one page in each.
 */
#include "platform/device/pdf/sheet_layout.h"

#include <algorithm>
#include <utility>

namespace lw::device {

SheetLayout LayOutSheet(PageSizePoints page, int pages_per_sheet) {
  SheetLayout layout;
  int columns = 1;
  int rows = 1;
  layout.sheet = page;
  if (pages_per_sheet == 2) {
    // The sheet turned across, split along its long side.
    std::swap(layout.sheet.width, layout.sheet.height);
    (layout.sheet.width >= layout.sheet.height ? columns : rows) = 2;
  } else if (pages_per_sheet == 4) {
    columns = rows = 2;
  }
  const double cell_width = layout.sheet.width / columns;
  const double cell_height = layout.sheet.height / rows;
  // The tighter direction decides. Two 612 by 792 pages share a 792 by 612 sheet in cells of 396
  // by 612, so the scale is 396/612, about 0.647, leaving about 50 points above and below.
  const double scale =
      pages_per_sheet <= 1 ? 1.0 : std::min(cell_width / page.width, cell_height / page.height);
  const double margin_x = (cell_width - page.width * scale) / 2;
  const double margin_y = (cell_height - page.height * scale) / 2;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      SheetSlot slot;
      slot.x = column * cell_width + margin_x;
      // PDF counts y upwards, so row 0, the top one, gets the largest y.
      slot.y = layout.sheet.height - (row + 1) * cell_height + margin_y;
      slot.scale = scale;
      layout.slots.push_back(slot);
    }
  }
  return layout;
}

}  // namespace lw::device
