// The page view control: a printed page as the print preview keeps it, its
// text runs drawn on the cell grid the printer's metrics give, in the
// printable area of a white sheet of the printer's paper, scaled to fit or by
// a percentage.
// Its keys and wheel are reported, not acted on: the window's procedure
// decides which page shows.
#pragma once

#include <QScrollArea>
#include <functional>

#include "platform/device/preview/preview_context.h"
#include "platform/ui/control_event.h"
#include "platform/ui/window.h"

namespace lw::ui::qt {

class PageView final : public QScrollArea {
 public:
  explicit PageView(QWidget* parent);

  // Where the keys (the view's, and those its window's other controls
  // leave) and the wheel go.
  void SetNotify(std::function<void(ControlEvent)> notify);
  void ShowPage(const device::PreviewPage& page, const device::PreviewSheet& sheet);
  void SetZoom(PageZoom zoom);
  // Pixels per twip as shown now, and the page and sheet shown.
  double scale() const { return scale_; }
  const device::PreviewPage& page() const;
  const device::PreviewSheet& sheet() const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Sheet;
  void InstallKeys();
  bool HandleKey(QKeyEvent* event);
  void Layout();

  Sheet* sheet_;
  std::function<void(ControlEvent)> notify_;
  PageZoom zoom_;
  double scale_ = 0;
  bool keys_installed_ = false;
};

}  // namespace lw::ui::qt
