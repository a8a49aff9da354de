// A list box: a list view over its own model. Selection changes and double
// clicks the user makes become LBN_SELCHANGE and LBN_DBLCLK; while the
// program changes the list (a depth counter held by every change) nothing
// is sent, since a QSignalBlocker does not silence the selection model.
#pragma once

#include <QListView>
#include <functional>

#include "platform/ui/list_control.h"
#include "platform/ui/qt/list_model.h"

namespace lw::ui::qt {

class ListBox final : public ListControl {
 public:
  // `notify` receives the notification codes of user actions.
  ListBox(QListView* view, bool sorted, bool multiple, std::function<void(int)> notify);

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
  // Held by every change the program makes.
  class ProgramChange {
   public:
    explicit ProgramChange(int& depth) : depth_(depth) { ++depth_; }
    ~ProgramChange() { --depth_; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

   private:
    int& depth_;
  };

  bool Valid(int index) const { return index >= 0 && index < GetCount(); }
  QModelIndex Index(int row) const { return model_->index(row, 0); }

  QListView* view_;
  ListModel* model_;
  bool sorted_;
  bool multiple_;
  int depth_ = 0;
};

}  // namespace lw::ui::qt
