/*
 * Uses the QComboBox itself as the store of the list: the shown text is the item text, while the
 * raw bytes and the number sit under two data roles. Additions go through InsertItem, which puts
 * back what Qt changes on an insertion. Methods that take a row check it before use and answer
 * nullopt or false when it is out of range.
 */
#include "platform/ui/qt/combo_list.h"

#include "platform/ui/list_order.h"
#include "platform/ui/qt/list_model.h"

namespace lw::ui::qt {
namespace {

QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Copies the whole list out of the box, as SortedInsertRow needs the items to find a row. Each
// AddItem on a sorted box pays for such a copy; Fill sorts once instead.
std::vector<ListItem> ComboList::Items() const {
  std::vector<ListItem> items;
  for (int i = 0; i < GetCount(); ++i) {
    ListItem item;
    item.text = box_->itemText(i).toStdString();
    QByteArray raw = box_->itemData(i, kRawBytesRole).toByteArray();
    item.raw.assign(raw.constData(), static_cast<std::size_t>(raw.size()));
    item.data = box_->itemData(i, kItemDataRole).toUInt();
    items.push_back(std::move(item));
  }
  return items;
}

std::optional<int> ComboList::AddItem(ListItem item) {
  int row = sorted_ ? SortedInsertRow(Items(), item.text) : GetCount();
  return InsertItem(row, std::move(item));
}

std::optional<int> ComboList::InsertItem(int index, ListItem item) {
  // -1 appends; an index equal to the count does the same, and anything beyond is refused.
  if (index == -1) index = GetCount();
  if (index < 0 || index > GetCount()) return std::nullopt;
  // The box keeps its edit text and its selection: Qt would select the
  // first item added to an empty box.
  QString edit = box_->currentText();
  // Read before the insertion, which may itself change the current index.
  bool none_selected = box_->currentIndex() < 0;
  box_->insertItem(index, Text(item.text));
  if (none_selected) box_->setCurrentIndex(-1);
  box_->setItemData(index, QByteArray(item.raw.data(), static_cast<qsizetype>(item.raw.size())),
                    kRawBytesRole);
  box_->setItemData(index, static_cast<uint>(item.data), kItemDataRole);
  // Comes last, because a change of the current index also rewrites the edit field.
  if (box_->isEditable()) box_->setEditText(edit);
  return index;
}

bool ComboList::DeleteItem(int index) {
  if (!Valid(index)) return false;
  // When the current row is removed, Qt moves to another one and shows its text; the saved text
  // undoes that in the edit field.
  QString edit = box_->currentText();
  box_->removeItem(index);
  if (box_->isEditable()) box_->setEditText(edit);
  return true;
}

void ComboList::ResetContent() {
  box_->clear();
}

void ComboList::Fill(std::vector<ListItem> items) {
  if (sorted_) SortListItems(items);
  box_->clear();
  // The items are already in order, so each is appended by row and the search of AddItem is
  // skipped.
  for (ListItem& item : items) InsertItem(GetCount(), std::move(item));
}

int ComboList::GetCount() const {
  return box_->count();
}

std::optional<std::string> ComboList::GetText(int index) const {
  if (!Valid(index)) return std::nullopt;
  return box_->itemText(index).toStdString();
}

std::optional<std::string> ComboList::GetRaw(int index) const {
  if (!Valid(index)) return std::nullopt;
  QByteArray bytes = box_->itemData(index, kRawBytesRole).toByteArray();
  // An item without raw bytes answers with its shown text.
  if (bytes.isEmpty()) return GetText(index);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::uint32_t> ComboList::GetItemData(int index) const {
  if (!Valid(index)) return std::nullopt;
  return box_->itemData(index, kItemDataRole).toUInt();
}

bool ComboList::SetItemData(int index, std::uint32_t data) {
  if (!Valid(index)) return false;
  box_->setItemData(index, static_cast<uint>(data), kItemDataRole);
  return true;
}

std::optional<int> ComboList::GetCurSel() const {
  int index = box_->currentIndex();
  if (index < 0) return std::nullopt;
  return index;
}

bool ComboList::SetCurSel(int index) {
  // An invalid row such as -1 is the way to clear the selection, and still returns false. The edit
  // field is emptied separately, since typed text can be there with no row selected.
  if (!Valid(index)) {
    box_->setCurrentIndex(-1);
    if (box_->isEditable()) box_->setEditText(QString());
    return false;
  }
  box_->setCurrentIndex(index);
  return true;
}

bool ComboList::IsSelected(int index) const {
  return Valid(index) && box_->currentIndex() == index;
}

// A combo box has a single selection: only SetCurSel changes it.
bool ComboList::SetSel(int, bool) {
  return false;
}

void ComboList::SelectAll(bool) {}

int ComboList::GetSelCount() const {
  return box_->currentIndex() < 0 ? 0 : 1;
}

std::vector<int> ComboList::GetSelItems() const {
  int index = box_->currentIndex();
  if (index < 0) return {};
  return {index};
}

void ComboList::SetRedraw(bool redraw) {
  box_->setUpdatesEnabled(redraw);
  if (redraw) box_->update();
}

}  // namespace lw::ui::qt
