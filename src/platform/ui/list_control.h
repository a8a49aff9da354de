// List boxes and the lists of combo boxes, as the program sees them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::ui {

// One entry: the text the list shows, the raw bytes of the name it stands
// for (a file name that is not UTF-8 keeps its bytes here), and 32 bits of
// item data.
struct ListItem {
  std::string text;
  std::string raw;  // empty: the same as `text`
  std::uint32_t data = 0;
};

// The operations of a list box and of a combo box's list. Rows count from
// 0; a row outside the list gives none or false. Changes the program makes
// send no event.
class ListControl {
 public:
  virtual ~ListControl() = default;

  // Adds at the row the list's own case-insensitive order gives in a sorted
  // list, else at the end; gives the row, none when the list cannot take it.
  virtual std::optional<int> AddItem(ListItem item) = 0;
  std::optional<int> AddString(std::string_view text) {
    return AddItem(ListItem{std::string(text), {}, 0});
  }
  // Inserts at `row` (-1: at the end) without sorting; gives the row.
  virtual std::optional<int> InsertItem(int row, ListItem item) = 0;
  // False when there is no such row.
  virtual bool DeleteItem(int row) = 0;
  virtual void ResetContent() = 0;
  // Replaces the whole content in one call, sorted as AddItem sorts.
  virtual void Fill(std::vector<ListItem> items) = 0;

  virtual int GetCount() const = 0;
  // The text of `row`.
  virtual std::optional<std::string> GetText(int row) const = 0;
  // The raw bytes of `row` (its text when it has none).
  virtual std::optional<std::string> GetRaw(int row) const = 0;
  virtual std::optional<std::uint32_t> GetItemData(int row) const = 0;
  virtual bool SetItemData(int row, std::uint32_t data) = 0;

  // Single selection (list boxes without multiple selection, combo boxes):
  // the selected row. SetCurSel with a row outside the list (-1 among
  // them) clears the selection and gives false; in a combo box it also
  // clears the edit text.
  virtual std::optional<int> GetCurSel() const = 0;
  virtual bool SetCurSel(int row) = 0;
  // The item data of the selected row.
  std::optional<std::uint32_t> GetCurSelData() const {
    const std::optional<int> row = GetCurSel();
    return row ? GetItemData(*row) : std::nullopt;
  }
  // Multiple selection.
  virtual bool IsSelected(int row) const = 0;
  // False for a row outside the list or a list of single selection.
  virtual bool SetSel(int row, bool select) = 0;
  virtual void SelectAll(bool select) = 0;
  virtual int GetSelCount() const = 0;
  virtual std::vector<int> GetSelItems() const = 0;

  // Suspends drawing; resuming redraws the whole list.
  virtual void SetRedraw(bool redraw) = 0;

  // The first row in view, and scrolling a row to the top (as far as the
  // list scrolls). A list that does not scroll shows its first row.
  virtual int GetTopIndex() const { return 0; }
  virtual void SetTopIndex(int /*row*/) {}
};

}  // namespace lw::ui
