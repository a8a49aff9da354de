/*
 * Serves the print run's requests by index, counted from first_, over the entries still left; an
 * index out of range gives 0 or false, or changes nothing.
 */
#include "file_selection.h"

namespace lw::cli {

int FileSelection::GetText(int index, std::string& text) const {
  if (!Valid(index)) return 0;
  text = At(index).path;
  return 1;
}

bool FileSelection::GetDisplayName(int index, std::string& name) const {
  if (!Valid(index) || At(index).display_name.empty()) return false;
  name = At(index).display_name;
  return true;
}

std::uint32_t FileSelection::GetOverrideTag(int index) const {
  return Valid(index) ? At(index).tag : 0;
}

void FileSelection::RemoveEntry(int index) {
  if (!Valid(index)) return;
  FileEntry& entry = At(index);
  // The override goes first, while the entry still holds the tag that leads to its slot.
  if (HasOverride(entry.tag)) ReleaseFileOverride(overrides_, OverrideSlot(entry.tag));
  if (index == 0) {
    entry = FileEntry{};  // frees its path now
    ++first_;
  } else {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(first_) + index);
  }
}

}  // namespace lw::cli
