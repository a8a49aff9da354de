#include "platform/ui/qt/combo_list.h"

#include "platform/ui/list_order.h"
#include "platform/ui/qt/list_model.h"

namespace lw::ui::qt {
namespace {

QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::vector<ListItem> ComboList::Items() const {
  std::vector<ListItem> items;
  for (int i = 0; i < GetCount(); ++i) {
    ListItem item;
    GetText(i, item.text);
    QByteArray raw = box_->itemData(i, kRawBytesRole).toByteArray();
    item.raw.assign(raw.constData(), static_cast<std::size_t>(raw.size()));
    item.data = box_->itemData(i, kItemDataRole).toUInt();
    items.push_back(std::move(item));
  }
  return items;
}

int ComboList::AddItem(ListItem item) {
  int row = sorted_ ? SortedInsertRow(Items(), item.text) : GetCount();
  return InsertItem(row, std::move(item));
}

int ComboList::InsertItem(int index, ListItem item) {
  if (index == -1) index = GetCount();
  if (index < 0 || index > GetCount()) return LB_ERR;
  // The box keeps its edit text and its selection: Qt would select the
  // first item added to an empty box.
  QString edit = box_->currentText();
  bool none_selected = box_->currentIndex() < 0;
  box_->insertItem(index, Text(item.text));
  if (none_selected) box_->setCurrentIndex(-1);
  box_->setItemData(index, QByteArray(item.raw.data(), static_cast<qsizetype>(item.raw.size())),
                    kRawBytesRole);
  box_->setItemData(index, static_cast<uint>(item.data), kItemDataRole);
  if (box_->isEditable()) box_->setEditText(edit);
  return index;
}

int ComboList::DeleteString(int index) {
  if (!Valid(index)) return LB_ERR;
  QString edit = box_->currentText();
  box_->removeItem(index);
  if (box_->isEditable()) box_->setEditText(edit);
  return GetCount();
}

void ComboList::ResetContent() {
  box_->clear();
}

void ComboList::Fill(std::vector<ListItem> items) {
  if (sorted_) SortListItems(items);
  box_->clear();
  for (ListItem& item : items) InsertItem(GetCount(), std::move(item));
}

int ComboList::GetCount() const {
  return box_->count();
}

int ComboList::GetText(int index, std::string& text) const {
  if (!Valid(index)) return LB_ERR;
  text = box_->itemText(index).toStdString();
  return static_cast<int>(text.size());
}

int ComboList::GetRaw(int index, std::string& raw) const {
  if (!Valid(index)) return LB_ERR;
  QByteArray bytes = box_->itemData(index, kRawBytesRole).toByteArray();
  if (bytes.isEmpty()) return GetText(index, raw);
  raw.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return static_cast<int>(raw.size());
}

std::optional<std::uint32_t> ComboList::GetItemData(int index) const {
  if (!Valid(index)) return std::nullopt;
  return box_->itemData(index, kItemDataRole).toUInt();
}

int ComboList::SetItemData(int index, std::uint32_t data) {
  if (!Valid(index)) return LB_ERR;
  box_->setItemData(index, static_cast<uint>(data), kItemDataRole);
  return 0;
}

int ComboList::GetCurSel() const {
  int index = box_->currentIndex();
  return index < 0 ? LB_ERR : index;
}

int ComboList::SetCurSel(int index) {
  if (!Valid(index)) {
    box_->setCurrentIndex(-1);
    if (box_->isEditable()) box_->setEditText(QString());
    return LB_ERR;
  }
  box_->setCurrentIndex(index);
  return index;
}

int ComboList::GetSel(int index) const {
  if (!Valid(index)) return LB_ERR;
  return box_->currentIndex() == index ? 1 : 0;
}

int ComboList::SetSel(int, bool) {
  return LB_ERR;
}

int ComboList::GetSelCount() const {
  return LB_ERR;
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
