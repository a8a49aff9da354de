// A window whose selection list refuses to delete entries, over a real
// window: the only way to see what a failed deletion leaves, since a
// real list box deletes every entry it has.
#pragma once

#include "common/control_ids.h"
#include "platform/ui/window.h"

namespace lw::browser_test {

// Passes each call on to the wrapped list except DeleteItem. It keeps no entries of its own, so
// counts, texts and selection are those of the real list, before and after a refused deletion.
class RefusingDeleteList final : public ui::ListControl {
 public:
  explicit RefusingDeleteList(ui::ListControl& list) : list_(list) {}

  // The item arrives by value and is moved on, so the wrapper adds no extra copy of it.
  std::optional<int> AddItem(ui::ListItem item) override { return list_.AddItem(std::move(item)); }
  std::optional<int> InsertItem(int index, ui::ListItem item) override {
    return list_.InsertItem(index, std::move(item));
  }
  // Reports failure without touching the wrapped list: with three entries, GetCount still gives 3
  // afterwards and the indices do not shift.
  bool DeleteItem(int) override { return false; }
  // Still empties the real list, as Fill still reaches it; only deletion of single entries is
  // refused.
  void ResetContent() override { list_.ResetContent(); }
  void Fill(std::vector<ui::ListItem> items) override { list_.Fill(std::move(items)); }
  int GetCount() const override { return list_.GetCount(); }
  std::optional<std::string> GetText(int index) const override { return list_.GetText(index); }
  std::optional<std::string> GetRaw(int index) const override { return list_.GetRaw(index); }
  std::optional<std::uint32_t> GetItemData(int index) const override {
    return list_.GetItemData(index);
  }
  bool SetItemData(int index, std::uint32_t data) override {
    return list_.SetItemData(index, data);
  }
  std::optional<int> GetCurSel() const override { return list_.GetCurSel(); }
  bool SetCurSel(int index) override { return list_.SetCurSel(index); }
  bool IsSelected(int index) const override { return list_.IsSelected(index); }
  bool SetSel(int index, bool select) override { return list_.SetSel(index, select); }
  void SelectAll(bool select) override { list_.SelectAll(select); }
  int GetSelCount() const override { return list_.GetSelCount(); }
  std::vector<int> GetSelItems() const override { return list_.GetSelItems(); }
  void SetRedraw(bool redraw) override { list_.SetRedraw(redraw); }

 private:
  // Not owned; the wrapped list has to outlive this object.
  ui::ListControl& list_;
};

// Stands in for a real window wherever a ui::Window is expected. Only list() behaves differently,
// and only for kSelectionList; everything else acts on the real window, so its effects can be
// checked there too.
class FaultyListWindow final : public ui::Window {
 public:
  // Looks up the selection list once, here, so the window must already have that control, and the
  // list must stay valid as long as this wrapper is used.
  explicit FaultyListWindow(ui::Window& window)
      : window_(window), selection_(window.list(kSelectionList)) {}

  void SetTitle(std::string_view title) override { window_.SetTitle(title); }
  std::string GetTitle() const override { return window_.GetTitle(); }
  void Enable(bool enable) override { window_.Enable(enable); }
  bool IsEnabled() const override { return window_.IsEnabled(); }
  bool IsMinimized() const override { return window_.IsMinimized(); }
  void EnableClose(bool enable) override { window_.EnableClose(enable); }
  void Close() override { window_.Close(); }
  void EndDialog(int result) override { window_.EndDialog(result); }
  // Acts on the real window, which this wrapper does not own; the wrapper's own lifetime is up to
  // whoever made it.
  void Destroy() override { window_.Destroy(); }
  // Posted on the real window, as this class has no queue or dispatch of its own.
  void PostCommand(int id, ui::ControlEvent event) override { window_.PostCommand(id, event); }
  bool HasItem(int id) const override { return window_.HasItem(id); }
  void SetItemText(int id, std::string_view text) override { window_.SetItemText(id, text); }
  std::string GetItemText(int id) const override { return window_.GetItemText(id); }
  ui::CheckState GetCheck(int id) const override { return window_.GetCheck(id); }
  void SetCheck(int id, ui::CheckState state) override { window_.SetCheck(id, state); }
  // Reaches the real control, so a button grayed through the wrapper is also gray when asked
  // through the real window.
  void EnableItem(int id, bool enable) override { window_.EnableItem(id, enable); }
  bool IsItemEnabled(int id) const override { return window_.IsItemEnabled(id); }
  void ShowItem(int id, bool show) override { window_.ShowItem(id, show); }
  bool IsItemVisible(int id) const override { return window_.IsItemVisible(id); }
  void SetFocusItem(int id) override { window_.SetFocusItem(id); }
  int GetFocusItem() const override { return window_.GetFocusItem(); }
  void LimitText(int id, int limit) override { window_.LimitText(id, limit); }
  // Code that gets its lists from this window meets the refusing list under kSelectionList, while
  // kFileList, for example, gives the real one. The selection list returned is a member, so the
  // reference must not be kept longer than this window.
  ui::ListControl& list(int id) override {
    return id == kSelectionList ? selection_ : window_.list(id);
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
