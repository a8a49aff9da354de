// Where the pages of one sheet go when several share it: two pages side
// by side on the sheet turned across (a portrait page's two-up sheet is
// landscape), four in two rows on a sheet like the page. Each page is
// scaled down evenly to fit its share of the sheet, centred in it, and
// gets a thin frame.
#pragma once

#include <vector>

#include "platform/device/pdf/pdf_page_settings.h"

namespace lw::device {

// One page's place on the sheet, in PDF points from the sheet's bottom
// left corner: the page's own bottom left corner goes to (x, y) and the
// page is drawn at `scale`.
struct SheetSlot {
  double x = 0;
  double y = 0;
  double scale = 1;
};

struct SheetLayout {
  PageSizePoints sheet;
  std::vector<SheetSlot> slots;  // in reading order: left to right, top to bottom
};

// The sheet and its slots for pages of `page` size, `pages_per_sheet` of
// them (1: the page itself, unscaled).
SheetLayout LayOutSheet(PageSizePoints page, int pages_per_sheet);

}  // namespace lw::device
