// The FILE arguments as the print run's selection list. Each entry holds its
// full path and its override tag; removing an entry releases its override
// and tells the owner, which counts printed and skipped files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "attributes/file_attributes_table.h"
#include "listing/selection_source.h"

namespace lw::cli {

struct FileEntry {
  std::string path;
  std::uint32_t tag = 0;
};

class FileSelection final : public SelectionSource {
 public:
  FileSelection(std::vector<FileEntry> entries, FileAttributesTable& overrides,
                std::function<void()> on_removed)
      : entries_(std::move(entries)), overrides_(overrides), on_removed_(std::move(on_removed)) {}

  void ClearHighlight() override {}
  int Count() const override { return static_cast<int>(entries_.size()); }
  int GetText(int index, std::string& text) const override;
  std::uint32_t GetOverrideTag(int index) const override;
  void RemoveEntry(int index) override;

 private:
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  std::vector<FileEntry> entries_;
  FileAttributesTable& overrides_;
  std::function<void()> on_removed_;
};

}  // namespace lw::cli
