/*
 * Works out the shortened text afresh at each paint, so a new width or text needs no other update.
 */
#include "platform/ui/qt/path_label.h"

#include <QPainter>
#include <QStyle>

namespace lw::ui::qt {

QString PathLabel::ShownText() const {
  const QString whole = text();
  const QFontMetrics metrics(font());
  const int room = contentsRect().width();
  if (metrics.horizontalAdvance(whole) <= room) return whole;
  const qsizetype slash = whole.lastIndexOf(QLatin1Char('/'));
  // A slash at 0 has no folders before it to shorten.
  if (slash > 0) {
    const QString name = whole.mid(slash);
    // With room for 100 pixels and a name of 70, the folders get 30.
    const int left = room - metrics.horizontalAdvance(name);
    if (left >= metrics.horizontalAdvance(QStringLiteral("\u2026/"))) {
      return metrics.elidedText(whole.left(slash), Qt::ElideMiddle, left) + name;
    }
  }
  return metrics.elidedText(whole, Qt::ElideMiddle, room);
}

void PathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

}  // namespace lw::ui::qt
