#include "browser/selection_list_source.h"

#include "browser/selection_list.h"
#include "common/control_ids.h"

namespace lw {

void SelectionListSource::ClearHighlight() {
  window_.List(kSelectionList).SetSel(-1, false);
  window_.EnableItem(kUnselectButton, false);
  window_.EnableMenuItem(kCmdFileAttributes, false);
}

int SelectionListSource::Count() const {
  return window_.List(kSelectionList).GetCount();
}

int SelectionListSource::GetText(int index, std::string& text) const {
  return window_.List(kSelectionList).GetRaw(index, text) >= 0 ? 1 : 0;
}

std::uint32_t SelectionListSource::GetOverrideTag(int index) const {
  return window_.List(kSelectionList).GetItemData(index).value_or(0);
}

void SelectionListSource::RemoveEntry(int index) {
  RemoveSelectionEntry(window_, overrides_, index);
}

}  // namespace lw
