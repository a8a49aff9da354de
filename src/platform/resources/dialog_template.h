// Dialog templates as data: res/dialogs/<NAME>.dlg. The first line is
//   DIALOG "caption" x y cx cy style
// optionally followed by CLASS <name>, then one line per control in tab
// order:
//   kind id "text" x y cx cy style
// with kind STATIC, BUTTON, EDIT, LISTBOX, COMBOBOX or PAGEVIEW, the id a number or
// name=number (ScriptId), positions and sizes in dialog units, and the
// style as names joined by '|' (window_styles.h) or numbers. A window that
// can grow has, after its controls, one line per control that moves or
// grows with it:
//   STRETCH id x y cx cy
// where each number is the percentage of the window's extra width (x, cx)
// or extra height (y, cy) that the control's position or size takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// A page view shows a printed page as the print preview draws it.
enum class ControlKind { kStatic, kButton, kEdit, kListBox, kComboBox, kPageView };

struct ControlTemplate {
  ControlKind kind = ControlKind::kStatic;
  int id = 0;
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;
};

// How a control follows a window larger than its template, in percent of
// the extra width (x, cx) and height (y, cy).
struct StretchRule {
  int id = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
  std::string name;
  std::string caption;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;
  std::string class_name;  // empty: the dialog class
  std::vector<ControlTemplate> controls;
  std::vector<StretchRule> stretch;  // empty: the window keeps its size
};

// The template written in `text`; none when a line is not in the form
// above (unknown kind or style name, missing field).
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view name, std::string_view text);

// The template of res/dialogs/<name>.dlg, or none.
std::optional<DialogTemplate> LoadDialogTemplate(std::string_view name);

// Style names joined by '|' or numbers; none for an unknown name.
std::optional<std::uint32_t> ParseStyle(std::string_view text);

}  // namespace lw
