// The selection list of the main window as the print run's SelectionSource:
// entries are the paths' raw bytes, the count is the list's own.
#pragma once

#include <cstdint>
#include <string>

#include "attributes/file_attributes_table.h"
#include "listing/selection_source.h"
#include "platform/ui/window.h"

namespace lw {

class SelectionListSource final : public SelectionSource {
 public:
  SelectionListSource(ui::Window& window, FileAttributesTable& overrides)
      : window_(window), overrides_(overrides) {}

  // Also grays the menu item that edits the selected entries' attributes,
  // which has nothing left to work on.
  void ClearHighlight() override;
  int Count() const override;
  int GetText(int index, std::string& text) const override;
  std::uint32_t GetOverrideTag(int index) const override;
  void RemoveEntry(int index) override;

 private:
  ui::Window& window_;
  FileAttributesTable& overrides_;
};

}  // namespace lw
