// A window whose selection list refuses to delete entries, over a real
// window: the only way to see what a failed LB_DELETESTRING leaves, since a
// real list box deletes every entry it has.
#pragma once

#include "common/control_ids.h"
#include "platform/ui/window.h"

namespace lw::browser_test {

class RefusingDeleteList final : public ui::ListControl {
 public:
  explicit RefusingDeleteList(ui::ListControl& list) : list_(list) {}

  int AddItem(ui::ListItem item) override { return list_.AddItem(std::move(item)); }
  int InsertItem(int index, ui::ListItem item) override {
    return list_.InsertItem(index, std::move(item));
  }
  int DeleteString(int) override { return ui::LB_ERR; }
  void ResetContent() override { list_.ResetContent(); }
  void Fill(std::vector<ui::ListItem> items) override { list_.Fill(std::move(items)); }
  int GetCount() const override { return list_.GetCount(); }
  int GetText(int index, std::string& text) const override { return list_.GetText(index, text); }
  int GetRaw(int index, std::string& raw) const override { return list_.GetRaw(index, raw); }
  std::optional<std::uint32_t> GetItemData(int index) const override {
    return list_.GetItemData(index);
  }
  int SetItemData(int index, std::uint32_t data) override { return list_.SetItemData(index, data); }
  int GetCurSel() const override { return list_.GetCurSel(); }
  int SetCurSel(int index) override { return list_.SetCurSel(index); }
  int GetSel(int index) const override { return list_.GetSel(index); }
  int SetSel(int index, bool select) override { return list_.SetSel(index, select); }
  int GetSelCount() const override { return list_.GetSelCount(); }
  std::vector<int> GetSelItems() const override { return list_.GetSelItems(); }
  void SetRedraw(bool redraw) override { list_.SetRedraw(redraw); }

 private:
  ui::ListControl& list_;
};

class FaultyListWindow final : public ui::Window {
 public:
  explicit FaultyListWindow(ui::Window& window)
      : window_(window), selection_(window.List(kSelectionList)) {}

  void SetTitle(std::string_view title) override { window_.SetTitle(title); }
  std::string GetTitle() const override { return window_.GetTitle(); }
  void Enable(bool enable) override { window_.Enable(enable); }
  bool IsEnabled() const override { return window_.IsEnabled(); }
  bool IsMinimized() const override { return window_.IsMinimized(); }
  void EnableClose(bool enable) override { window_.EnableClose(enable); }
  void Close() override { window_.Close(); }
  void EndDialog(int result) override { window_.EndDialog(result); }
  void Destroy() override { window_.Destroy(); }
  void PostCommand(int id, int notification) override { window_.PostCommand(id, notification); }
  bool HasItem(int id) const override { return window_.HasItem(id); }
  void SetItemText(int id, std::string_view text) override { window_.SetItemText(id, text); }
  std::string GetItemText(int id) const override { return window_.GetItemText(id); }
  int IsButtonChecked(int id) const override { return window_.IsButtonChecked(id); }
  void CheckButton(int id, int state) override { window_.CheckButton(id, state); }
  void EnableItem(int id, bool enable) override { window_.EnableItem(id, enable); }
  bool IsItemEnabled(int id) const override { return window_.IsItemEnabled(id); }
  void ShowItem(int id, bool show) override { window_.ShowItem(id, show); }
  bool IsItemVisible(int id) const override { return window_.IsItemVisible(id); }
  void SetFocusItem(int id) override { window_.SetFocusItem(id); }
  int GetFocusItem() const override { return window_.GetFocusItem(); }
  void LimitText(int id, int limit) override { window_.LimitText(id, limit); }
  ui::ListControl& List(int id) override {
    return id == kSelectionList ? selection_ : window_.List(id);
  }
  void EnableMenuItem(int id, bool enable) override { window_.EnableMenuItem(id, enable); }
  bool IsMenuItemEnabled(int id) const override { return window_.IsMenuItemEnabled(id); }
  void CheckMenuItem(int id, bool check) override { window_.CheckMenuItem(id, check); }
  bool IsMenuItemChecked(int id) const override { return window_.IsMenuItemChecked(id); }
  void EnableMenuBar(bool enable) override { window_.EnableMenuBar(enable); }

 private:
  ui::Window& window_;
  RefusingDeleteList selection_;
};

}  // namespace lw::browser_test
