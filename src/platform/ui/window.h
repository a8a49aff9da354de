// A window of the program as its procedures see it: the main window, a
// modal dialog or a modeless one, with its controls by id. No toolkit type
// shows through; the window system behind it is installed once
// (window_system.h). Ids that name no control are ignored, as Windows
// ignores messages to a missing control. Procedures reach a control
// through a typed handle: `window.check(kLineNumbers).checked()`,
// `window.edit(kTabSize).set_text("4")`, `window.list(kFiles)`.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/preview/preview_context.h"
#include "platform/ui/control_event.h"
#include "platform/ui/list_control.h"

namespace lw::ui {

enum class CheckState { kUnchecked, kChecked, kIndeterminate };

// The size of a window that can be resized, in pixels at scale 1; when it
// is maximized, the size it has when it is not.
struct WindowSize {
  int width = 0;
  int height = 0;
  bool maximized = false;
  bool operator==(const WindowSize&) const = default;
};

// How a page view scales its page: whole page or full width in the view,
// or a percentage of the page's size at the screen's resolution.
struct PageZoom {
  enum class Fit { kPage, kWidth, kPercent };
  Fit fit = Fit::kPage;
  int percent = 100;
};

class Control;
class CheckBox;
class EditField;

class Window {
 public:
  virtual ~Window() = default;

  // The window itself.
  virtual void SetTitle(std::string_view title) = 0;
  virtual std::string GetTitle() const = 0;
  // Shows `title` for `shown`, then the title before it again, unless the
  // title was changed meanwhile. A window without a clock keeps `title`.
  virtual void ShowTitleFor(std::string_view title, std::chrono::milliseconds shown) {
    (void)shown;
    SetTitle(title);
  }
  // EnableWindow: a disabled window takes no input.
  virtual void Enable(bool enable) = 0;
  virtual bool IsEnabled() const = 0;
  virtual bool IsMinimized() const = 0;
  // The size of a window that can be resized; none for a fixed-size one.
  virtual std::optional<WindowSize> GetWindowSize() const { return std::nullopt; }
  // Resizes a window that can be resized, never below its template's size;
  // no effect on a fixed-size one.
  virtual void SetWindowSize(const WindowSize&) {}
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
  virtual void PostCommand(int id, ControlEvent event) = 0;

  // Typed handles on control `id`, valid while the window is.
  Control item(int id);
  CheckBox check(int id);
  EditField edit(int id);
  // The list of list box or combo box `id`. Any other id gives a list that
  // holds nothing and refuses every change.
  virtual ListControl& list(int id) = 0;
  // Checks `checked` and unchecks the other buttons from `first` to `last`.
  void CheckRadioButton(int first, int last, int checked);

  // Controls by id, as the handles reach them.
  virtual bool HasItem(int id) const = 0;
  // The text of a control (the caption of a button, the edit text of a
  // combo box). Text is plain: nothing in it is markup. A caption set on a
  // check box or radio button shows '&' as itself.
  virtual void SetItemText(int id, std::string_view text) = 0;
  virtual std::string GetItemText(int id) const = 0;
  // The state of a check box or radio button; unchecked for other controls.
  virtual CheckState GetCheck(int id) const = 0;
  virtual void SetCheck(int id, CheckState state) = 0;
  virtual void EnableItem(int id, bool enable) = 0;
  virtual bool IsItemEnabled(int id) const = 0;
  virtual void ShowItem(int id, bool show) = 0;
  virtual bool IsItemVisible(int id) const = 0;
  // WM_NEXTDLGCTL: moves the keyboard focus to control `id`.
  virtual void SetFocusItem(int id) = 0;
  // The id of the control with the focus; 0 when none of them has it.
  virtual int GetFocusItem() const = 0;
  // At most `limit` characters can be typed in an edit field or combo box.
  virtual void LimitText(int id, int limit) = 0;
  // The page a page view shows: its drawing calls on the printable area of
  // `sheet` (an empty page for none), and its scale. Windows without page
  // views ignore them.
  virtual void ShowPage(int id, const device::PreviewPage& page,
                        const device::PreviewSheet& sheet) {
    (void)id, (void)page, (void)sheet;
  }
  virtual void SetPageZoom(int id, PageZoom zoom) { (void)id, (void)zoom; }
  // WM_TIMER: sends command `id` with kTimer to the procedure every
  // `interval` (a new interval replaces the old) until KillTimer(id).
  // Windows without timers ignore them.
  virtual void SetTimer(int id, std::chrono::milliseconds interval) { (void)id, (void)interval; }
  virtual void KillTimer(int id) { (void)id; }

  // The window's menu (the main window's; others have none).
  virtual void EnableMenuItem(int id, bool enable) = 0;
  virtual bool IsMenuItemEnabled(int id) const = 0;
  virtual void CheckMenuItem(int id, bool check) = 0;
  virtual bool IsMenuItemChecked(int id) const = 0;
  // Grays or restores every top-level menu; their accelerators follow.
  virtual void EnableMenuBar(bool enable) = 0;
};

// Any control: its text (the caption of a button or static text, the edit
// text of a combo box), whether it takes input, shows and has the focus.
class Control {
 public:
  Control(Window& window, int id) : window_(&window), id_(id) {}
  int id() const { return id_; }
  bool exists() const { return window_->HasItem(id_); }
  std::string text() const { return window_->GetItemText(id_); }
  void set_text(std::string_view text) { window_->SetItemText(id_, text); }
  bool enabled() const { return window_->IsItemEnabled(id_); }
  void enable(bool enable) { window_->EnableItem(id_, enable); }
  bool visible() const { return window_->IsItemVisible(id_); }
  void show(bool show) { window_->ShowItem(id_, show); }
  bool focused() const { return window_->GetFocusItem() == id_; }
  // Moves the keyboard focus here.
  void focus() { window_->SetFocusItem(id_); }

 protected:
  Window* window_;
  int id_;
};

// A check box or radio button.
class CheckBox : public Control {
 public:
  using Control::Control;
  bool checked() const { return state() == CheckState::kChecked; }
  void set_checked(bool checked) {
    set_state(checked ? CheckState::kChecked : CheckState::kUnchecked);
  }
  CheckState state() const { return window_->GetCheck(id_); }
  void set_state(CheckState state) { window_->SetCheck(id_, state); }
};

// An edit field, or the edit field of a combo box.
class EditField : public Control {
 public:
  using Control::Control;
  void set_number(unsigned value) { set_text(std::to_string(value)); }
  // At most `limit` characters can be typed.
  void limit_text(int limit) { window_->LimitText(id_, limit); }
};

inline Control Window::item(int id) {
  return Control(*this, id);
}
inline CheckBox Window::check(int id) {
  return CheckBox(*this, id);
}
inline EditField Window::edit(int id) {
  return EditField(*this, id);
}
inline void Window::CheckRadioButton(int first, int last, int checked) {
  for (int id = first; id <= last; ++id) {
    if (id != checked) SetCheck(id, CheckState::kUnchecked);
  }
  SetCheck(checked, CheckState::kChecked);
}

}  // namespace lw::ui
