// The list of a combo box. Sorted combo boxes insert at the row of the
// program's own order; nothing here sends a notification.
#pragma once

#include <QComboBox>

#include "platform/ui/list_control.h"

namespace lw::ui::qt {

class ComboList final : public ListControl {
 public:
  ComboList(QComboBox* box, bool sorted) : box_(box), sorted_(sorted) {}

  int AddItem(ListItem item) override;
  int InsertItem(int index, ListItem item) override;
  int DeleteString(int index) override;
  void ResetContent() override;
  void Fill(std::vector<ListItem> items) override;
  int GetCount() const override;
  int GetText(int index, std::string& text) const override;
  int GetRaw(int index, std::string& raw) const override;
  std::optional<std::uint32_t> GetItemData(int index) const override;
  int SetItemData(int index, std::uint32_t data) override;
  int GetCurSel() const override;
  int SetCurSel(int index) override;
  int GetSel(int index) const override;
  int SetSel(int index, bool select) override;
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
