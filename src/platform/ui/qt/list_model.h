// The entries of a list box as a Qt model: the display text, the name's raw
// bytes and the item data of each, filled in one call when asked.
#pragma once

#include <QAbstractListModel>
#include <vector>

#include "platform/ui/list_control.h"

namespace lw::ui::qt {

// Roles beside Qt::DisplayRole.
inline constexpr int kRawBytesRole = Qt::UserRole + 1;  // QByteArray
inline constexpr int kItemDataRole = Qt::UserRole + 2;  // uint

class ListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<ListItem>& items() const { return items_; }
  void Insert(int row, ListItem item);
  void Remove(int row);
  void Replace(std::vector<ListItem> items);
  void SetItemData(int row, std::uint32_t data);

 private:
  std::vector<ListItem> items_;
};

}  // namespace lw::ui::qt
