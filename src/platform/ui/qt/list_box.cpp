/*
 * Drives a QListView as a list control, with the items in a ListModel and the selection in the
 * view's selection model. Methods that add, remove or select rows hold a ProgramChange on depth_
 * while they work, and the signal handlers call notify only while depth_ is 0; this keeps the
 * program's own changes apart from the user's. A new method that touches rows or selection needs
 * the same guard.
 */
#include "platform/ui/qt/list_box.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "platform/ui/list_order.h"
#include "platform/ui/qt/widest_entry_delegate.h"

namespace lw::ui::qt {

ListBox::ListBox(QListView* view, bool sorted, bool multiple,
                 std::function<void(ControlEvent)> notify)
    : view_(view), model_(new ListModel(view)), sorted_(sorted), multiple_(multiple) {
  // Comes before the connections below: setModel gives the view a new selection model, and a
  // handler attached to the earlier one would hear nothing.
  view_->setModel(model_);
  // Lets Qt measure one item and use its size for the whole list.
  view_->setUniformItemSizes(true);
  view_->setItemDelegate(new WidestEntryDelegate(model_, view_));
  view_->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without a callback the list works the same but connects no handlers.
  if (!notify) return;
  // The view is the context object, so the connection ends with it. The handler also uses this, so
  // the ListBox must exist for as long as the view can signal.
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_,
                   [this, notify] {
                     if (depth_ == 0) notify(ControlEvent::kSelectionChanged);
                   });
  QObject::connect(view_, &QAbstractItemView::doubleClicked, view_,
                   [this, notify](const QModelIndex& index) {
                     if (depth_ == 0 && index.isValid()) notify(ControlEvent::kDoubleClicked);
                   });
}

std::optional<int> ListBox::AddItem(ListItem item) {
  int row = sorted_ ? SortedInsertRow(model_->items(), item.text) : GetCount();
  return InsertItem(row, std::move(item));
}

std::optional<int> ListBox::InsertItem(int index, ListItem item) {
  // -1 appends, as does an index equal to the count.
  if (index == -1) index = GetCount();
  if (index < 0 || index > GetCount()) return std::nullopt;
  ProgramChange change(depth_);
  model_->Insert(index, std::move(item));
  return index;
}

bool ListBox::DeleteItem(int index) {
  if (!Valid(index)) return false;
  ProgramChange change(depth_);
  model_->Remove(index);
  return true;
}

void ListBox::ResetContent() {
  ProgramChange change(depth_);
  model_->Replace({});
}

void ListBox::Fill(std::vector<ListItem> items) {
  ProgramChange change(depth_);
  // Sorting comes first, so the model takes the finished list in a single replacement.
  if (sorted_) SortListItems(items);
  model_->Replace(std::move(items));
}

int ListBox::GetCount() const {
  return static_cast<int>(model_->items().size());
}

std::optional<std::string> ListBox::GetText(int index) const {
  if (!Valid(index)) return std::nullopt;
  return model_->items()[static_cast<std::size_t>(index)].text;
}

std::optional<std::string> ListBox::GetRaw(int index) const {
  if (!Valid(index)) return std::nullopt;
  const ListItem& item = model_->items()[static_cast<std::size_t>(index)];
  // An item without raw bytes answers with its shown text.
  return item.raw.empty() ? item.text : item.raw;
}

std::optional<std::uint32_t> ListBox::GetItemData(int index) const {
  if (!Valid(index)) return std::nullopt;
  return model_->items()[static_cast<std::size_t>(index)].data;
}

bool ListBox::SetItemData(int index, std::uint32_t data) {
  if (!Valid(index)) return false;
  model_->SetItemData(index, data);
  return true;
}

std::optional<int> ListBox::GetCurSel() const {
  // With multiple selection this is the row that has the focus, which need not be selected. With
  // single selection the selected row is asked for instead, because Qt can keep a current row
  // after the selection has been cleared.
  if (multiple_) {
    QModelIndex current = view_->currentIndex();
    if (!current.isValid()) return std::nullopt;
    return current.row();
  }
  QModelIndexList rows = view_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return rows.front().row();
}

bool ListBox::SetCurSel(int index) {
  ProgramChange change(depth_);
  // An invalid row such as -1 clears the selection and returns false; the current row stays.
  if (!Valid(index)) {
    view_->selectionModel()->clearSelection();
    return false;
  }
  // Sets the current row and the selection together, so GetCurSel finds the row in both selection
  // modes.
  view_->selectionModel()->setCurrentIndex(Index(index), QItemSelectionModel::ClearAndSelect);
  view_->scrollTo(Index(index));
  return true;
}

bool ListBox::IsSelected(int index) const {
  return Valid(index) && view_->selectionModel()->isRowSelected(index, QModelIndex());
}

bool ListBox::SetSel(int index, bool select) {
  if (!Valid(index)) return false;
  ProgramChange change(depth_);
  view_->selectionModel()->select(
      Index(index), select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
  return true;
}

void ListBox::SelectAll(bool select) {
  // An empty list has no first and last row to build the range from.
  if (GetCount() == 0) return;
  ProgramChange change(depth_);
  // One range changes the selection in a single step instead of row by row.
  QItemSelection all(Index(0), Index(GetCount() - 1));
  view_->selectionModel()->select(
      all, select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int ListBox::GetSelCount() const {
  return static_cast<int>(view_->selectionModel()->selectedRows().size());
}

std::vector<int> ListBox::GetSelItems() const {
  std::vector<int> rows;
  for (const QModelIndex& index : view_->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  // Qt promises no order for the selected rows: 5 and 2 are returned as 2, 5.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void ListBox::SetRedraw(bool redraw) {
  view_->setUpdatesEnabled(redraw);
  // The items are painted on the viewport, not on the view itself.
  if (redraw) view_->viewport()->update();
}

int ListBox::GetTopIndex() const {
  const QModelIndex top = view_->indexAt(QPoint(0, 0));
  // With no item in the top left corner, as in an empty list, the answer is 0.
  return top.isValid() ? top.row() : 0;
}

void ListBox::SetTopIndex(int row) {
  if (!Valid(row)) return;
  // Near the end of the list the view cannot scroll far enough, so GetTopIndex may then give a
  // smaller row.
  view_->scrollTo(Index(row), QAbstractItemView::PositionAtTop);
}

}  // namespace lw::ui::qt
