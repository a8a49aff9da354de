// The static text of an SS_PATHELLIPSIS control: a path that does not fit
// gives up the middle of its folders to an ellipsis, so the file name
// stays whole where it can. text() keeps the whole path.
#pragma once

#include <QLabel>

namespace lw::ui::qt {

class PathLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  // The text as the label draws it in its width.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lw::ui::qt
