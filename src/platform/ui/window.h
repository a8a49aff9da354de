// A window of the program as its procedures see it: the main window, a
// modal dialog or a modeless one, with its controls by id. No toolkit type
// shows through; the window system behind it is installed once
// (window_system.h). Ids that name no control are ignored, as Windows
// ignores messages to a missing control.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/list_control.h"

namespace lw::ui {

class Window {
 public:
  virtual ~Window() = default;

  // The window itself.
  virtual void SetTitle(std::string_view title) = 0;
  virtual std::string GetTitle() const = 0;
  // EnableWindow: a disabled window takes no input.
  virtual void Enable(bool enable) = 0;
  virtual bool IsEnabled() const = 0;
  virtual bool IsMinimized() const = 0;
  // While off, close requests (the window manager's close, Alt+F4) are
  // refused, as when the system menu's Close is gray.
  virtual void EnableClose(bool enable) = 0;
  // WM_CLOSE: the procedure's close, else command 2.
  virtual void Close() = 0;
  // Ends a modal dialog; RunDialog gives `result`. No effect on others.
  virtual void EndDialog(int result) = 0;
  // Destroys a modeless dialog or the main window. The window goes at once
  // from the screen; the object stays usable until the current command has
  // returned, and must not be used after that.
  virtual void Destroy() = 0;
  // Queues command `id` for the procedure, delivered once the current
  // message has been handled.
  virtual void PostCommand(int id, int notification) = 0;

  // Controls by id.
  virtual bool HasItem(int id) const = 0;
  // The text of a control (the caption of a button, the edit text of a
  // combo box). Text is plain: nothing in it is markup. A caption set on a
  // check box or radio button shows '&' as itself.
  virtual void SetItemText(int id, std::string_view text) = 0;
  virtual std::string GetItemText(int id) const = 0;
  // SetDlgItemInt, unsigned.
  void SetItemInt(int id, unsigned value) { SetItemText(id, std::to_string(value)); }
  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; 0 for other controls.
  virtual int IsButtonChecked(int id) const = 0;
  virtual void CheckButton(int id, int state) = 0;
  // Checks `check` and unchecks the other buttons from `first` to `last`.
  void CheckRadioButton(int first, int last, int check) {
    for (int id = first; id <= last; ++id) {
      if (id != check) CheckButton(id, 0);
    }
    CheckButton(check, 1);
  }
  virtual void EnableItem(int id, bool enable) = 0;
  virtual bool IsItemEnabled(int id) const = 0;
  virtual void ShowItem(int id, bool show) = 0;
  virtual bool IsItemVisible(int id) const = 0;
  // WM_NEXTDLGCTL: moves the keyboard focus to control `id`.
  virtual void SetFocusItem(int id) = 0;
  // The id of the control with the focus; 0 when none of them has it.
  virtual int GetFocusItem() const = 0;
  // EM_LIMITTEXT and CB_LIMITTEXT: at most `limit` characters can be typed.
  virtual void LimitText(int id, int limit) = 0;
  // The list of list box or combo box `id`. Any other id gives a list that
  // holds nothing and answers LB_ERR.
  virtual ListControl& List(int id) = 0;

  // The window's menu (the main window's; others have none).
  virtual void EnableMenuItem(int id, bool enable) = 0;
  virtual bool IsMenuItemEnabled(int id) const = 0;
  virtual void CheckMenuItem(int id, bool check) = 0;
  virtual bool IsMenuItemChecked(int id) const = 0;
  // Grays or restores every top-level menu; their accelerators follow.
  virtual void EnableMenuBar(bool enable) = 0;
};

}  // namespace lw::ui
