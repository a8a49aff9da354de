// Dialog units in pixels for a font: x px = du x the exact average width
// of A-Z and a-z / 4, y px = du x the font's height / 8, each coordinate
// rounded. The integer base unit of Windows would clip labels such as
// "Current Directory:" in the default font.
#pragma once

#include <QFont>
#include <QRect>

namespace lw::ui::qt {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  int X(int du) const;
  int Y(int du) const;
  // A box of the template, in pixels of its parent.
  QRect Box(int x, int y, int cx, int cy) const;

  double average_width() const { return average_width_; }
  double height() const { return height_; }

 private:
  double average_width_;
  double height_;
};

}  // namespace lw::ui::qt
