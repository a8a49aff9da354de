// The item delegate of list boxes. With uniform item sizes (which keep
// filling and scrolling a long list fast) a list view takes every entry's
// size from the first one, so entries wider than it are cut off with an
// ellipsis and the horizontal scroll bar never reaches them. This delegate
// gives the widest entry's width instead, measured once per change of the
// list when the view next lays it out. An entry wider than its list shows
// its whole text, as plain text, in a tooltip.
#pragma once

#include <QStyledItemDelegate>
#include <array>

#include "platform/ui/qt/list_model.h"

namespace lw::ui::qt {

class WidestEntryDelegate final : public QStyledItemDelegate {
 public:
  // Follows the changes of `model`, which must outlive the delegate.
  WidestEntryDelegate(ListModel* model, QObject* parent);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 private:
  int Widest(const QFont& font, const QFontMetrics& metrics) const;

  ListModel* model_;
  mutable int widest_ = -1;  // the widest display text in pixels; -1: not yet measured
  mutable QFont measured_font_;
  mutable std::array<int, 128> ascii_widths_{};  // of measured_font_; 0: not yet known
};

}  // namespace lw::ui::qt
