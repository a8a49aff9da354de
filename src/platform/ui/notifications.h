// The command ids and notification codes that dialog procedures receive,
// with their Windows values.
#pragma once

namespace lw::ui {

// Commands the dialog manager sends by itself: Enter where there is no
// default button, and Escape or the window manager's close.
inline constexpr int IDOK_COMMAND = 1;
inline constexpr int IDCANCEL_COMMAND = 2;

// Buttons.
inline constexpr int BN_CLICKED = 0;

// List boxes (user actions only).
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;

// Combo boxes.
inline constexpr int CBN_SELCHANGE = 1;  // the user chose an item of the list
inline constexpr int CBN_SETFOCUS = 3;
inline constexpr int CBN_KILLFOCUS = 4;
inline constexpr int CBN_EDITCHANGE = 5;  // after typing in the edit field
inline constexpr int CBN_EDITUPDATE = 6;  // typing in the edit field, before it shows

// Edit fields (every text change, the program's own included).
inline constexpr int EN_SETFOCUS = 0x100;
inline constexpr int EN_KILLFOCUS = 0x200;
inline constexpr int EN_CHANGE = 0x300;
inline constexpr int EN_UPDATE = 0x400;

// Check states of check boxes and radio buttons.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

}  // namespace lw::ui
