// The FILE arguments as the print run's selection list. Each entry holds its
// full path and its override tag; removing an entry releases its override.
// The entries before `first_` are removed ones: a run that removes each file
// it prints takes the first (or, in reverse order, the last) entry every
// time, so removal at either end costs nothing and a run stays linear.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "attributes/file_attributes_table.h"
#include "listing/selection_source.h"

namespace lw::cli {

struct FileEntry {
  std::string path;
  std::uint32_t tag = 0;
  std::string display_name;  // shown in place of the path when not empty
};

class FileSelection final : public SelectionSource {
 public:
  FileSelection(std::vector<FileEntry> entries, FileAttributesTable& overrides)
      : entries_(std::move(entries)), overrides_(overrides) {}

  void ClearHighlight() override {}
  int Count() const override { return static_cast<int>(entries_.size() - first_); }
  int GetText(int index, std::string& text) const override;
  bool GetDisplayName(int index, std::string& name) const override;
  std::uint32_t GetOverrideTag(int index) const override;
  void RemoveEntry(int index) override;

 private:
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  FileEntry& At(int index) { return entries_[first_ + static_cast<std::size_t>(index)]; }
  const FileEntry& At(int index) const {
    return entries_[first_ + static_cast<std::size_t>(index)];
  }

  std::vector<FileEntry> entries_;
  std::size_t first_ = 0;
  FileAttributesTable& overrides_;
};

}  // namespace lw::cli
