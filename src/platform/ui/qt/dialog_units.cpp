/*
 * Converts template units to pixels from font measurements taken once, when the object is built.
 */
#include "platform/ui/qt/dialog_units.h"

#include <QFontMetricsF>
#include <cmath>

namespace lw::ui::qt {

DialogUnits::DialogUnits(const QFont& font) {
  QFontMetricsF metrics(font);
  // The string holds 52 letters, hence the divisor.
  average_width_ = metrics.horizontalAdvance(
                       QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                   52.0;
  height_ = metrics.height();
}

int DialogUnits::X(int du) const {
  // With an average width of 7.5, 50 units give 93.75, rounded to 94.
  return static_cast<int>(std::lround(du * average_width_ / 4.0));
}

int DialogUnits::Y(int du) const {
  return static_cast<int>(std::lround(du * height_ / 8.0));
}

QRect DialogUnits::Box(int x, int y, int cx, int cy) const {
  return QRect(X(x), Y(y), X(cx), Y(cy));
}

}  // namespace lw::ui::qt
