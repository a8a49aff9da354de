#include "platform/ui/qt/widest_entry_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

namespace lw::ui::qt {

WidestEntryDelegate::WidestEntryDelegate(ListModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {
  auto forget = [this] { widest_ = -1; };
  connect(model, &QAbstractItemModel::modelReset, this, forget);
  connect(model, &QAbstractItemModel::rowsInserted, this, forget);
  connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
  connect(model, &QAbstractItemModel::dataChanged, this, forget);
}

// Measuring every text whole costs more than the rest of a rescan of a long
// list; a text of printable ASCII is measured as the sum of its characters'
// advances (which kerning only narrows), any other text whole.
int WidestEntryDelegate::Widest(const QFont& font, const QFontMetrics& metrics) const {
  if (measured_font_ != font) {
    ascii_widths_.fill(0);
    measured_font_ = font;
  }
  int widest = 0;
  for (const ListItem& item : model_->items()) {
    int width = 0;
    bool ascii = true;
    for (char ch : item.text) {
      const auto byte = static_cast<unsigned char>(ch);
      if (byte < 0x20 || byte >= 0x7F) {
        ascii = false;
        break;
      }
      int& advance = ascii_widths_[byte];
      if (advance == 0) advance = std::max(1, metrics.horizontalAdvance(QChar(byte)));
      width += advance;
    }
    if (!ascii) {
      width = metrics.horizontalAdvance(
          QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
    }
    widest = std::max(widest, width);
  }
  return widest;
}

QSize WidestEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const QFontMetrics& metrics = option.fontMetrics;
  if (widest_ < 0 || measured_font_ != option.font) widest_ = Widest(option.font, metrics);
  // The entry's own margins around the widest text.
  const int margins = size.width() - metrics.horizontalAdvance(index.data().toString());
  size.setWidth(std::max(size.width(), widest_ + margins));
  return size;
}

bool WidestEntryDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip || !index.isValid()) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  const QString text = index.data(Qt::DisplayRole).toString();
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  if (option.fontMetrics.horizontalAdvance(text) + 2 * margin <= view->viewport()->width()) {
    QToolTip::hideText();
    return true;
  }
  // Escaped, so a name that looks like markup shows as itself, on one line.
  QToolTip::showText(event->globalPos(),
                     QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()),
                     view->viewport(), view->visualRect(index));
  return true;
}

}  // namespace lw::ui::qt
