// List boxes and the lists of combo boxes, as the program sees them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::ui {

inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;

// One entry: the text the list shows, the raw bytes of the name it stands
// for (a file name that is not UTF-8 keeps its bytes here), and 32 bits of
// item data.
struct ListItem {
  std::string text;
  std::string raw;  // empty: the same as `text`
  std::uint32_t data = 0;
};

// The operations of a list box (LB_...) and of a combo box's list (CB_...).
// Indices count from 0; a bad index gives LB_ERR as Windows does. Changes
// the program makes send no notification.
class ListControl {
 public:
  virtual ~ListControl() = default;

  // Adds at the row the list's own case-insensitive order gives in a sorted
  // list, else at the end; gives the index, or LB_ERR.
  virtual int AddItem(ListItem item) = 0;
  int AddString(std::string_view text) { return AddItem(ListItem{std::string(text), {}, 0}); }
  // Inserts at `index` (-1: at the end) without sorting; gives the index.
  virtual int InsertItem(int index, ListItem item) = 0;
  // Gives the count left, or LB_ERR.
  virtual int DeleteString(int index) = 0;
  virtual void ResetContent() = 0;
  // Replaces the whole content in one call, sorted as AddItem sorts.
  virtual void Fill(std::vector<ListItem> items) = 0;

  virtual int GetCount() const = 0;
  // The text of `index` into `text`; gives its length, or LB_ERR.
  virtual int GetText(int index, std::string& text) const = 0;
  // The raw bytes of `index` (its text when it has none); length or LB_ERR.
  virtual int GetRaw(int index, std::string& raw) const = 0;
  // The item data of `index`, none for a bad index.
  virtual std::optional<std::uint32_t> GetItemData(int index) const = 0;
  virtual int SetItemData(int index, std::uint32_t data) = 0;

  // Single selection (list boxes without multiple selection, combo boxes):
  // the selected index or LB_ERR. SetCurSel(-1) clears the selection and
  // gives LB_ERR; in a combo box it also sets the edit text.
  virtual int GetCurSel() const = 0;
  virtual int SetCurSel(int index) = 0;
  // Multiple selection: 1 when `index` is selected, 0 when not, LB_ERR for
  // a bad index. SetSel with -1 (de)selects every entry.
  virtual int GetSel(int index) const = 0;
  virtual int SetSel(int index, bool select) = 0;
  virtual int GetSelCount() const = 0;
  virtual std::vector<int> GetSelItems() const = 0;

  // WM_SETREDRAW: suspends drawing; resuming redraws the whole list.
  virtual void SetRedraw(bool redraw) = 0;
};

}  // namespace lw::ui
