/*
 * Answers the print run by index from the browser state's entry vector, and goes to the window
 * only to drop the highlight or remove an entry.
 */
#include "browser/selection_list_source.h"

#include "browser/selection_list.h"
#include "common/control_ids.h"

namespace lw {

void SelectionListSource::ClearHighlight() {
  window_.list(kSelectionList).SelectAll(false);
  window_.item(kUnselectButton).enable(false);
  window_.EnableMenuItem(kCmdFileAttributes, false);
}

namespace {

// A negative index is turned away before the cast to an unsigned type.
bool InRange(const std::vector<SelectionEntry>& entries, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < entries.size();
}

}  // namespace

int SelectionListSource::Count() const {
  return static_cast<int>(entries_.size());
}

// For an index outside the entries the result is 0 and `text` keeps what it held.
int SelectionListSource::GetText(int index, std::string& text) const {
  if (!InRange(entries_, index)) return 0;
  text = entries_[static_cast<std::size_t>(index)].path;
  return 1;
}

std::uint32_t SelectionListSource::GetOverrideTag(int index) const {
  return InRange(entries_, index) ? entries_[static_cast<std::size_t>(index)].tag : 0;
}

void SelectionListSource::RemoveEntry(int index) {
  RemoveSelectionEntry(window_, sink_, entries_, overrides_, index);
}

}  // namespace lw
