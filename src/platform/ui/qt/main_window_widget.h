// The main window: a top-level window with a minimize button, and a
// maximize button and a size of its own when its client template has
// stretch rules (the template's size is then its minimum), its menu bar from the menu template with
// the accelerators as the items' shortcuts, and the client area from its dialog template.
// Activation, the window manager's close, the session's end and dropped files reach the main
// window's procedure.
#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/ui/qt/qt_window.h"
#include "platform/ui/window_system.h"

namespace lw::ui::qt {

class MainWindowWidget final : public QMainWindow {
 public:
  MainWindowWidget(const MainWindowTemplate& main, MainWindowProcedure& procedure);
  ~MainWindowWidget() override;

  QtWindow& window() { return *window_; }
  MainWindowProcedure& procedure() { return procedure_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Local files from a file manager (text/uri-list), while the procedure
  // takes them.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  MainWindowProcedure& procedure_;
  std::unique_ptr<QtWindow> window_;
};

}  // namespace lw::ui::qt
