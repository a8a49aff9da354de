// What a dialog procedure hears from a control, a menu item or the dialog
// manager, and the commands the dialog manager sends by itself.
#pragma once

namespace lw::ui {

// Enter where there is no default button, and Escape or the window
// manager's close.
inline constexpr int IDOK_COMMAND = 1;
inline constexpr int IDCANCEL_COMMAND = 2;

enum class ControlEvent {
  // A button clicked by the user (auto check boxes and radio buttons have
  // already toggled), a menu item chosen, or a command of the dialog
  // manager.
  kClicked,
  // A menu command given by its key.
  kAccelerator,
  // The user chose another entry of a list box or of a combo box's list;
  // never for a selection the program makes.
  kSelectionChanged,
  // The user double-clicked an entry of a list box.
  kDoubleClicked,
  // The text of an edit field changed (the program's own changes too) or
  // the user typed in a combo box's edit field, before the new text shows.
  kTextUpdating,
  // The same, after the new text shows.
  kTextChanged,
  // An edit field or combo box gained or lost the keyboard focus.
  kFocusGained,
  kFocusLost,
  // The keys and the mouse wheel of a page view, wherever the focus is in
  // its window: Page Up/Down and the wheel, Home/End, Ctrl++/Ctrl+- and
  // Ctrl+wheel, Alt+Left/Alt+Right, F5.
  kPagePrevious,
  kPageNext,
  kPageFirst,
  kPageLast,
  kZoomIn,
  kZoomOut,
  kEntryPrevious,
  kEntryNext,
  kRefresh,
  // A timer of the window came due (SetTimer).
  kTimer,
};

}  // namespace lw::ui
