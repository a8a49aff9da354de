// What a control of a template is, read from its kind and style, and the
// dialog manager's rules that depend on it (Enter, radio groups, tab
// stops), shared by every window system.
#pragma once

#include <vector>

#include "platform/resources/dialog_template.h"

namespace lw::ui {

bool IsPushButton(const ControlTemplate& control);
bool IsDefaultPushButton(const ControlTemplate& control);
bool IsCheckBox(const ControlTemplate& control);
bool IsRadioButton(const ControlTemplate& control);
bool IsGroupBox(const ControlTemplate& control);
// Auto check boxes and radio buttons change their own state when clicked.
bool IsAutoButton(const ControlTemplate& control);
bool IsTabStop(const ControlTemplate& control);
bool IsSortedList(const ControlTemplate& control);
bool IsEditableCombo(const ControlTemplate& control);
bool IsMultipleSelection(const ControlTemplate& control);

// The id of the template's default push button, 0 when it has none.
int DefaultButtonId(const DialogTemplate& dialog);

// The id of the template's push button captioned Cancel (its mnemonic
// aside), 0 when it has none: the button the title bar's close presses.
int CancelButtonId(const DialogTemplate& dialog);

// The command Enter sends: the focused push button's id (0 when none has
// the focus), else the default button's when it is enabled, nothing (0)
// when it is disabled, and 1 when there is no default button.
int EnterCommand(int focused_push_button, int default_button, bool default_enabled);

// The indices of the radio buttons in the group of control `index`: the
// run of controls from a WS_GROUP control (or the first) to the next.
std::vector<int> RadioGroupOf(const DialogTemplate& dialog, int index);

}  // namespace lw::ui
