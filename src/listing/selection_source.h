// SelectionSource: the list of files selected for printing, as the print
// run sees it. The browser's selection list implements it.
#pragma once

#include <cstdint>
#include <string>

namespace lw {

class SelectionSource {
 public:
  virtual ~SelectionSource() = default;

  // Takes the highlight off every entry and disables the Unselect button.
  virtual void ClearHighlight() = 0;
  // Entries in the list (selected_count).
  virtual int Count() const = 0;
  // The full path of entry `index`; 0 when the list cannot give it.
  virtual int GetText(int index, std::string& text) const = 0;
  // The name the listing shows for entry `index` in place of its path (a
  // stream spooled to a file); false when it shows the path.
  virtual bool GetDisplayName(int /*index*/, std::string& /*name*/) const { return false; }
  // The entry's override tag: high half 1 and low half the slot of its
  // file attributes, or 0 for none.
  virtual std::uint32_t GetOverrideTag(int index) const = 0;
  // Deletes entry `index`, releases its override and counts the list down;
  // later entries move up by one.
  virtual void RemoveEntry(int index) = 0;
};

}  // namespace lw
