#include "browser/selection_list_source.h"

#include "browser/selection_list.h"
#include "common/control_ids.h"

namespace lw {

void SelectionListSource::ClearHighlight() {
  window_.list(kSelectionList).SelectAll(false);
  window_.item(kUnselectButton).enable(false);
  window_.EnableMenuItem(kCmdFileAttributes, false);
}

int SelectionListSource::Count() const {
  return window_.list(kSelectionList).GetCount();
}

int SelectionListSource::GetText(int index, std::string& text) const {
  std::optional<std::string> raw = window_.list(kSelectionList).GetRaw(index);
  if (!raw) return 0;
  text = std::move(*raw);
  return 1;
}

std::uint32_t SelectionListSource::GetOverrideTag(int index) const {
  return window_.list(kSelectionList).GetItemData(index).value_or(0);
}

void SelectionListSource::RemoveEntry(int index) {
  RemoveSelectionEntry(window_, overrides_, index);
}

}  // namespace lw
