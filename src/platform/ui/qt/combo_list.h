// The list of a combo box. Sorted combo boxes insert at the row of the
// program's own order; nothing here sends an event.
#pragma once

#include <QComboBox>

#include "platform/ui/list_control.h"

namespace lw::ui::qt {

class ComboList final : public ListControl {
 public:
  ComboList(QComboBox* box, bool sorted) : box_(box), sorted_(sorted) {}

  std::optional<int> AddItem(ListItem item) override;
  std::optional<int> InsertItem(int index, ListItem item) override;
  bool DeleteItem(int index) override;
  void ResetContent() override;
  void Fill(std::vector<ListItem> items) override;
  int GetCount() const override;
  std::optional<std::string> GetText(int index) const override;
  std::optional<std::string> GetRaw(int index) const override;
  std::optional<std::uint32_t> GetItemData(int index) const override;
  bool SetItemData(int index, std::uint32_t data) override;
  std::optional<int> GetCurSel() const override;
  bool SetCurSel(int index) override;
  bool IsSelected(int index) const override;
  bool SetSel(int index, bool select) override;
  void SelectAll(bool select) override;
  int GetSelCount() const override;
  std::vector<int> GetSelItems() const override;
  void SetRedraw(bool redraw) override;

 private:
  bool Valid(int index) const { return index >= 0 && index < GetCount(); }
  std::vector<ListItem> Items() const;

  QComboBox* box_;
  bool sorted_;
};

}  // namespace lw::ui::qt
