// The list of an id that names no list: it holds nothing and refuses every
// change, as a list box message to a missing control does.
#pragma once

#include "platform/ui/list_control.h"

namespace lw::ui {

class NullList final : public ListControl {
 public:
  std::optional<int> AddItem(ListItem) override { return std::nullopt; }
  std::optional<int> InsertItem(int, ListItem) override { return std::nullopt; }
  bool DeleteItem(int) override { return false; }
  void ResetContent() override {}
  void Fill(std::vector<ListItem>) override {}
  int GetCount() const override { return 0; }
  std::optional<std::string> GetText(int) const override { return std::nullopt; }
  std::optional<std::string> GetRaw(int) const override { return std::nullopt; }
  std::optional<std::uint32_t> GetItemData(int) const override { return std::nullopt; }
  bool SetItemData(int, std::uint32_t) override { return false; }
  std::optional<int> GetCurSel() const override { return std::nullopt; }
  bool SetCurSel(int) override { return false; }
  bool IsSelected(int) const override { return false; }
  bool SetSel(int, bool) override { return false; }
  void SelectAll(bool) override {}
  int GetSelCount() const override { return 0; }
  std::vector<int> GetSelItems() const override { return {}; }
  void SetRedraw(bool) override {}
};

}  // namespace lw::ui
