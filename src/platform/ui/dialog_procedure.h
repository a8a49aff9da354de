// Dialog procedures: what a dialog does with the messages it receives. The
// window system calls them; `window` is the dialog they belong to.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace lw::ui {

class DialogProcedure {
 public:
  virtual ~DialogProcedure() = default;

  // Before the dialog shows. With true the focus goes to the first tab
  // stop unless the procedure has moved it itself; a procedure that ends
  // the dialog here makes RunDialog return without showing it.
  virtual bool init(Window& window) {
    (void)window;
    return true;
  }
  // `event` from control or menu item `id`, or a command of the dialog
  // manager (IDOK_COMMAND for Enter without a default button,
  // IDCANCEL_COMMAND for Escape). True when handled.
  virtual bool command(Window& window, int id, ControlEvent event) = 0;
  // The window manager's close. True when handled; with false the dialog
  // receives IDCANCEL_COMMAND instead.
  virtual bool close(Window& window) {
    (void)window;
    return false;
  }
};

// The main window's procedure receives the window's own messages as well.
class MainWindowProcedure : public DialogProcedure {
 public:
  // WM_ACTIVATE: the window has become the active window.
  virtual void activate(Window& window) = 0;
  // WM_QUERYENDSESSION: the session is about to end. Never refuses.
  virtual void query_end_session(Window& window) = 0;
  // WM_DEVMODECHANGE: a printer driver's set-up was saved.
  virtual void devmode_change(Window& window) = 0;
  // WM_FONTCHANGE: the installed fonts changed.
  virtual void font_change(Window& window) = 0;
  // Files dragged over the window: whether a drop would be taken now.
  virtual bool accepts_drop(Window& window) {
    (void)window;
    return false;
  }
  // Local files and folders dropped on the window (absolute paths, raw
  // bytes), as a file manager drops them.
  virtual void drop_files(Window& window, const std::vector<std::string>& paths) {
    (void)window, (void)paths;
  }
};

}  // namespace lw::ui
