// Dialog procedures: what a dialog does with the messages it receives. The
// window system calls them; `window` is the dialog they belong to.
#pragma once

#include "platform/ui/window.h"

namespace lw::ui {

class DialogProcedure {
 public:
  virtual ~DialogProcedure() = default;

  // WM_INITDIALOG, before the dialog shows. With 1 the focus goes to the
  // first tab stop unless the procedure has moved it itself; a procedure
  // that ends the dialog here makes RunDialog return without showing it.
  virtual int init(Window& window) {
    (void)window;
    return 1;
  }
  // WM_COMMAND from control or menu item `id` with its notification code,
  // or from the dialog manager (1 for Enter without a default button, 2
  // for Escape). 1 when handled.
  virtual int command(Window& window, int id, int notification) = 0;
  // WM_CLOSE from the window manager. 1 when handled; with 0 the dialog
  // receives command 2 instead.
  virtual int close(Window& window) {
    (void)window;
    return 0;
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
};

}  // namespace lw::ui
