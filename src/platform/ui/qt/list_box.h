// A list box: a list view over its own model. Selection changes and double
// clicks the user makes become events; while the
// program changes the list (a depth counter held by every change) nothing
// is sent, since a QSignalBlocker does not silence the selection model.
#pragma once

#include <QListView>
#include <functional>

#include "platform/ui/control_event.h"
#include "platform/ui/list_control.h"
#include "platform/ui/qt/list_model.h"

namespace lw::ui::qt {

class ListBox final : public ListControl {
 public:
  // `notify` receives the events of user actions.
  ListBox(QListView* view, bool sorted, bool multiple, std::function<void(ControlEvent)> notify);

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
  int GetTopIndex() const override;
  void SetTopIndex(int row) override;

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
