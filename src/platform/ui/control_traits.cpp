/*
 * Answers questions about dialog controls from their template data alone, without any window. The
 * button tests go through ButtonKind, and the id searches and RadioGroupOf build on those tests.
 * Control ids and commands use 0 for none.
 */
#include "platform/ui/control_traits.h"

#include <string>

#include "platform/resources/window_styles.h"
#include "platform/ui/control_event.h"

namespace lw::ui {
namespace {

// 0xFF lies outside the four-bit mask, so a control that is not a button matches no BS_ kind.
std::uint32_t ButtonKind(const ControlTemplate& control) {
  return control.kind == ControlKind::kButton ? control.style & BS_TYPEMASK : 0xFF;
}

}  // namespace

bool IsPushButton(const ControlTemplate& control) {
  auto kind = ButtonKind(control);
  return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

bool IsDefaultPushButton(const ControlTemplate& control) {
  return ButtonKind(control) == BS_DEFPUSHBUTTON;
}

bool IsCheckBox(const ControlTemplate& control) {
  auto kind = ButtonKind(control);
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
         kind == BS_AUTO3STATE;
}

bool IsRadioButton(const ControlTemplate& control) {
  auto kind = ButtonKind(control);
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

bool IsGroupBox(const ControlTemplate& control) {
  return ButtonKind(control) == BS_GROUPBOX;
}

bool IsAutoButton(const ControlTemplate& control) {
  auto kind = ButtonKind(control);
  return kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_AUTORADIOBUTTON;
}

bool IsTabStop(const ControlTemplate& control) {
  return (control.style & WS_TABSTOP) != 0;
}

// The kind is tested first because the bits differ by control: 0x0002 is LBS_SORT in a list box
// but CBS_DROPDOWN in a combo box.
bool IsSortedList(const ControlTemplate& control) {
  if (control.kind == ControlKind::kListBox) return (control.style & LBS_SORT) != 0;
  if (control.kind == ControlKind::kComboBox) return (control.style & CBS_SORT) != 0;
  return false;
}

// CBS_DROPDOWNLIST is 3, both kind bits together, so the masked value is compared whole; testing
// single bits would also match CBS_DROPDOWN.
bool IsEditableCombo(const ControlTemplate& control) {
  return control.kind == ControlKind::kComboBox &&
         (control.style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
}

bool IsMultipleSelection(const ControlTemplate& control) {
  return control.kind == ControlKind::kListBox &&
         (control.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int DefaultButtonId(const DialogTemplate& dialog) {
  for (const ControlTemplate& control : dialog.controls) {
    if (IsDefaultPushButton(control)) return control.id;
  }
  return 0;
}

int CancelButtonId(const DialogTemplate& dialog) {
  for (const ControlTemplate& control : dialog.controls) {
    std::string caption = control.text;
    // The mnemonic mark can stand anywhere, so "&Cancel" and "Can&cel" both match; case still
    // counts.
    std::erase(caption, '&');
    if (IsPushButton(control) && caption == "Cancel") return control.id;
  }
  return 0;
}

int EnterCommand(int focused_push_button, int default_button, bool default_enabled) {
  if (focused_push_button) return focused_push_button;
  // A disabled default button swallows Enter: the result is 0, not IDOK_COMMAND.
  if (default_button) return default_enabled ? default_button : 0;
  return IDOK_COMMAND;
}

// `index` must be a valid position in the controls. With WS_GROUP on controls 0 and 3, index 2
// walks back to 0 and forward to 3, so controls 0 to 2 are searched for radio buttons.
std::vector<int> RadioGroupOf(const DialogTemplate& dialog, int index) {
  const auto& controls = dialog.controls;
  int first = index;
  while (first > 0 && !(controls[first].style & WS_GROUP)) --first;
  // Starts after `index`, so a WS_GROUP on that control itself opens its group and does not end
  // it.
  int last = index + 1;
  while (last < static_cast<int>(controls.size()) && !(controls[last].style & WS_GROUP)) ++last;
  std::vector<int> group;
  for (int i = first; i < last; ++i) {
    if (IsRadioButton(controls[i])) group.push_back(i);
  }
  return group;
}

}  // namespace lw::ui
