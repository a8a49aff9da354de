// The selection list of the main window as the print run's SelectionSource:
// the entries are the browser state's, read from there and not from the
// list, which only shows them and their highlight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "attributes/file_attributes_table.h"
#include "attributes/selection_entry.h"
#include "listing/selection_source.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/window.h"

namespace lw {

class SelectionListSource final : public SelectionSource {
 public:
  SelectionListSource(ui::Window& window, MessageSink& sink, std::vector<SelectionEntry>& entries,
                      FileAttributesTable& overrides)
      : window_(window), sink_(sink), entries_(entries), overrides_(overrides) {}

  // Also grays the menu item that edits the selected entries' attributes,
  // which has nothing left to work on.
  void ClearHighlight() override;
  int Count() const override;
  int GetText(int index, std::string& text) const override;
  std::uint32_t GetOverrideTag(int index) const override;
  void RemoveEntry(int index) override;

 private:
  ui::Window& window_;
  MessageSink& sink_;
  std::vector<SelectionEntry>& entries_;
  FileAttributesTable& overrides_;
};

}  // namespace lw
