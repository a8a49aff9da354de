/*
 * Shows the type filter in the main window, with captions and check marks first and enabling last.
 */
#include "browser/type_filter_boxes.h"

#include "common/control_ids.h"

namespace lw {

void ApplyTypeFilter(ui::Window& window, TypeFilter& filter) {
  for (int i = 0; i < kTypeFilterEntries; ++i) {
    TypeFilterEntry& entry = filter.entries[static_cast<std::size_t>(i)];
    const int box = kFirstTypeBox + i;
    window.item(box).set_text(entry.key);
    if (!entry.key.empty()) {
      // The live state is overwritten here, so clicks made since the last call are lost.
      entry.active = entry.default_active;
      window.check(box).set_checked(entry.active);
    } else {
      window.item(box).enable(false);
      window.check(box).set_checked(false);
    }
  }
  window.CheckMenuItem(kCmdShowAll, filter.show_all != 0);
  // The loop never enables a box. This call does, also for one that was disabled while its entry
  // had no key.
  EnableTypeBoxes(window, filter, filter.show_all == 0);
}

void EnableTypeBoxes(ui::Window& window, const TypeFilter& filter, bool enable) {
  for (int i = 0; i < kTypeFilterEntries; ++i) {
    if (!filter.entries[static_cast<std::size_t>(i)].key.empty()) {
      window.item(kFirstTypeBox + i).enable(enable);
    }
  }
  window.item(kTypeBoxGroup).enable(enable);
}

}  // namespace lw
