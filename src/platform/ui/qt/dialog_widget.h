// The top-level widget of a dialog, modal or modeless, at its template's
// size and place. The window manager's close and Escape become the
// dialog's command 2 (or its own close handling); only EndDialog and
// Destroy end it.
#pragma once

#include <QDialog>
#include <memory>

#include "platform/ui/qt/qt_window.h"

namespace lw::ui::qt {

class DialogWidget final : public QDialog {
 public:
  DialogWidget(QtWindow::Kind kind, const DialogTemplate& dialog, DialogProcedure& procedure,
               QWidget* owner);
  ~DialogWidget() override;

  QtWindow& window() { return *window_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  std::unique_ptr<QtWindow> window_;
};

}  // namespace lw::ui::qt
