/*
 * Serves list entries to Qt views from one vector. Each change to the set of entries runs between
 * Qt's begin and end calls, so attached views keep their row counts and selections in step.
 */
#include "platform/ui/qt/list_model.h"

#include <utility>

namespace lw::ui::qt {

int ListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(items_.size())) return {};
  const ListItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
    case kRawBytesRole: {
      // An entry without separate raw bytes gives its display text as both.
      const std::string& raw = item.raw.empty() ? item.text : item.raw;
      return QByteArray(raw.data(), static_cast<qsizetype>(raw.size()));
    }
    case kItemDataRole:
      return static_cast<uint>(item.data);
    default:
      return {};
  }
}

// `row` may run from 0 to the entry count, where it appends; the caller keeps it in that range.
void ListModel::Insert(int row, ListItem item) {
  beginInsertRows(QModelIndex(), row, row);
  items_.insert(items_.begin() + row, std::move(item));
  endInsertRows();
}

void ListModel::Remove(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
}

void ListModel::Replace(std::vector<ListItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

void ListModel::SetItemData(int row, std::uint32_t data) {
  items_[static_cast<std::size_t>(row)].data = data;
}

}  // namespace lw::ui::qt
