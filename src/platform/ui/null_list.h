// The list of an id that names no list: it holds nothing and answers
// LB_ERR, as a list box message to a missing control does.
#pragma once

#include "platform/ui/list_control.h"

namespace lw::ui {

class NullList final : public ListControl {
 public:
  int AddItem(ListItem) override { return LB_ERR; }
  int InsertItem(int, ListItem) override { return LB_ERR; }
  int DeleteString(int) override { return LB_ERR; }
  void ResetContent() override {}
  void Fill(std::vector<ListItem>) override {}
  int GetCount() const override { return 0; }
  int GetText(int, std::string&) const override { return LB_ERR; }
  int GetRaw(int, std::string&) const override { return LB_ERR; }
  std::optional<std::uint32_t> GetItemData(int) const override { return std::nullopt; }
  int SetItemData(int, std::uint32_t) override { return LB_ERR; }
  int GetCurSel() const override { return LB_ERR; }
  int SetCurSel(int) override { return LB_ERR; }
  int GetSel(int) const override { return LB_ERR; }
  int SetSel(int, bool) override { return LB_ERR; }
  int GetSelCount() const override { return 0; }
  std::vector<int> GetSelItems() const override { return {}; }
  void SetRedraw(bool) override {}
};

}  // namespace lw::ui
