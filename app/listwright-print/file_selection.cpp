#include "file_selection.h"

namespace lw::cli {

int FileSelection::GetText(int index, std::string& text) const {
  if (!Valid(index)) return 0;
  text = entries_[static_cast<std::size_t>(index)].path;
  return 1;
}

std::uint32_t FileSelection::GetOverrideTag(int index) const {
  return Valid(index) ? entries_[static_cast<std::size_t>(index)].tag : 0;
}

void FileSelection::RemoveEntry(int index) {
  if (!Valid(index)) return;
  const std::uint32_t tag = entries_[static_cast<std::size_t>(index)].tag;
  if (HasOverride(tag)) ReleaseFileOverride(overrides_, OverrideSlot(tag));
  entries_.erase(entries_.begin() + index);
}

}  // namespace lw::cli
