#include "platform/ui/qt/list_box.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "platform/ui/list_order.h"
#include "platform/ui/notifications.h"
#include "platform/ui/qt/widest_entry_delegate.h"

namespace lw::ui::qt {

ListBox::ListBox(QListView* view, bool sorted, bool multiple, std::function<void(int)> notify)
    : view_(view), model_(new ListModel(view)), sorted_(sorted), multiple_(multiple) {
  view_->setModel(model_);
  view_->setUniformItemSizes(true);
  view_->setItemDelegate(new WidestEntryDelegate(model_, view_));
  view_->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  if (!notify) return;
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_,
                   [this, notify] {
                     if (depth_ == 0) notify(LBN_SELCHANGE);
                   });
  QObject::connect(view_, &QAbstractItemView::doubleClicked, view_,
                   [this, notify](const QModelIndex& index) {
                     if (depth_ == 0 && index.isValid()) notify(LBN_DBLCLK);
                   });
}

int ListBox::AddItem(ListItem item) {
  int row = sorted_ ? SortedInsertRow(model_->items(), item.text) : GetCount();
  return InsertItem(row, std::move(item));
}

int ListBox::InsertItem(int index, ListItem item) {
  if (index == -1) index = GetCount();
  if (index < 0 || index > GetCount()) return LB_ERR;
  ProgramChange change(depth_);
  model_->Insert(index, std::move(item));
  return index;
}

int ListBox::DeleteString(int index) {
  if (!Valid(index)) return LB_ERR;
  ProgramChange change(depth_);
  model_->Remove(index);
  return GetCount();
}

void ListBox::ResetContent() {
  ProgramChange change(depth_);
  model_->Replace({});
}

void ListBox::Fill(std::vector<ListItem> items) {
  ProgramChange change(depth_);
  if (sorted_) SortListItems(items);
  model_->Replace(std::move(items));
}

int ListBox::GetCount() const {
  return static_cast<int>(model_->items().size());
}

int ListBox::GetText(int index, std::string& text) const {
  if (!Valid(index)) return LB_ERR;
  text = model_->items()[static_cast<std::size_t>(index)].text;
  return static_cast<int>(text.size());
}

int ListBox::GetRaw(int index, std::string& raw) const {
  if (!Valid(index)) return LB_ERR;
  const ListItem& item = model_->items()[static_cast<std::size_t>(index)];
  raw = item.raw.empty() ? item.text : item.raw;
  return static_cast<int>(raw.size());
}

std::optional<std::uint32_t> ListBox::GetItemData(int index) const {
  if (!Valid(index)) return std::nullopt;
  return model_->items()[static_cast<std::size_t>(index)].data;
}

int ListBox::SetItemData(int index, std::uint32_t data) {
  if (!Valid(index)) return LB_ERR;
  model_->SetItemData(index, data);
  return 0;
}

int ListBox::GetCurSel() const {
  if (multiple_) {
    QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : LB_ERR;
  }
  QModelIndexList rows = view_->selectionModel()->selectedRows();
  return rows.isEmpty() ? LB_ERR : rows.front().row();
}

int ListBox::SetCurSel(int index) {
  ProgramChange change(depth_);
  if (!Valid(index)) {
    view_->selectionModel()->clearSelection();
    return LB_ERR;
  }
  view_->selectionModel()->setCurrentIndex(Index(index), QItemSelectionModel::ClearAndSelect);
  view_->scrollTo(Index(index));
  return index;
}

int ListBox::GetSel(int index) const {
  if (!Valid(index)) return LB_ERR;
  return view_->selectionModel()->isRowSelected(index, QModelIndex()) ? 1 : 0;
}

int ListBox::SetSel(int index, bool select) {
  ProgramChange change(depth_);
  auto flags = select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  if (index == -1) {
    if (GetCount() == 0) return 0;
    QItemSelection all(Index(0), Index(GetCount() - 1));
    view_->selectionModel()->select(all, flags);
    return 0;
  }
  if (!Valid(index)) return LB_ERR;
  view_->selectionModel()->select(Index(index), flags);
  return 0;
}

int ListBox::GetSelCount() const {
  return static_cast<int>(view_->selectionModel()->selectedRows().size());
}

std::vector<int> ListBox::GetSelItems() const {
  std::vector<int> rows;
  for (const QModelIndex& index : view_->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

void ListBox::SetRedraw(bool redraw) {
  view_->setUpdatesEnabled(redraw);
  if (redraw) view_->viewport()->update();
}

}  // namespace lw::ui::qt
