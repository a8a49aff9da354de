#include "attributes/type_attributes_editor.h"

#include "attributes/range_fields.h"
#include "attributes/type_attributes_settings.h"
#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/report_message.h"
#include "common/settings_not_saved.h"
#include "common/type_key.h"
#include "platform/ascii_case.h"
#include "platform/profile/file_paths.h"
#include "platform/resources/string_table.h"
#include "platform/ui/notifications.h"
#include "platform/ui/run_dialog.h"

namespace lw {
namespace {

constexpr int kTabSizeLimit = 2;
constexpr int kTypeKeyLimit = 4;
constexpr int kTextOptionControls[] = {kTypeAttrTabLabel, kTypeAttrTabSize, kTypeAttrLineNumbers,
                                       kTypeAttrLineWrap};

// A type key that the table and section formatting can both hold: the
// settings file cannot hold a key with '=' in it, and such a key would
// make the whole section's save fail.
bool IsStorableTypeKey(const std::string& key) {
  return IsTypeKey(key) && key.find('=') == std::string::npos;
}

std::string Caption(MessageId id) {
  return LoadString(id).value_or("");
}

std::int16_t Checked(const ui::Window& dialog, int id) {
  return dialog.IsButtonChecked(id) == ui::BST_CHECKED ? 1 : 0;
}

void CheckFlag(ui::Window& dialog, int id, std::int16_t flag) {
  dialog.CheckButton(id, flag ? ui::BST_CHECKED : ui::BST_UNCHECKED);
}

// The index of the first item of `list` whose text is `key`, else LB_ERR.
int FindItem(const ui::ListControl& list, const std::string& key) {
  std::string text;
  for (int index = 0; list.GetText(index, text) != ui::LB_ERR; ++index) {
    if (text == key) return index;
  }
  return ui::LB_ERR;
}

}  // namespace

int TypeAttributesProcedure::init(ui::Window& dialog) {
  dialog.LimitText(kTypeAttrTabSize, kTabSizeLimit);
  dialog.LimitText(kTypeAttrTypeBox, kTypeKeyLimit);
  ListingAttributes attributes;
  if (table_.entries.empty()) {
    SetDefaultAttributes(attributes);
  } else {
    ui::ListControl& box = dialog.List(kTypeAttrTypeBox);
    for (const TypeEntry& entry : table_.entries) {
      if (!entry.key.empty()) box.AddString(entry.key);
    }
    // With no used entry the box stays empty and the defaults show.
    std::string first;
    if (box.GetText(0, first) != ui::LB_ERR) dialog.SetItemText(kTypeAttrTypeBox, first);
    LookupTypeAttributes(table_, first, attributes);
  }
  FillTypeControls(dialog, attributes);
  state_.type_typed = 1;
  return 1;
}

int TypeAttributesProcedure::close(ui::Window& dialog) {
  dialog.EndDialog(0);
  return 1;
}

int TypeAttributesProcedure::command(ui::Window& dialog, int id, int notification) {
  switch (id) {
    case ui::IDOK_COMMAND:
      // Enter: shows the typed type when the type box has the focus.
      if (state_.type_box_focused) {
        state_.values_changed = ShowTypeAttributes(dialog) ? 0 : 1;
      } else {
        MessageBeep();
      }
      return 1;
    case kIdClose:
      OfferToUseValues(dialog);
      dialog.EndDialog(1);
      return 1;
    case kIdSave:
      Save(dialog);
      return 1;
    case kTypeAttrPageHeaders:
    case kTypeAttrLineNumbers:
    case kTypeAttrLineWrap:
      ValuesChanged(dialog);
      return 1;
    case kTypeAttrTextListing:
    case kTypeAttrHexDump:
      ValuesChanged(dialog);
      EnableTextOptions(dialog, id == kTypeAttrTextListing);
      return 1;
    case kTypeAttrTabSize:
      if (notification != ui::EN_UPDATE) return 0;
      if (!state_.filling_controls) ValuesChanged(dialog);
      return 1;
    case kTypeAttrUse:
      UseTypeValues(dialog, true);
      return 1;
    case kTypeAttrDelete:
      DeleteType(dialog);
      return 1;
    case kTypeAttrTypeBox:
      return TypeBoxCommand(dialog, notification);
    default:
      return 0;
  }
}

int TypeAttributesProcedure::TypeBoxCommand(ui::Window& dialog, int notification) {
  switch (notification) {
    case ui::CBN_SELCHANGE:
      OfferToUseValues(dialog);  // for the type shown until now
      state_.type_typed = 0;
      ShowTypeAttributes(dialog);
      return 1;
    case ui::CBN_SETFOCUS:
      state_.type_box_focused = 1;
      return 1;
    case ui::CBN_KILLFOCUS:
      state_.type_box_focused = 0;
      return 1;
    case ui::CBN_EDITUPDATE:
      // The controls keep the old type's values while the user types.
      if (!state_.filling_controls) {
        OfferToUseValues(dialog);
        state_.type_typed = 1;
      }
      return 1;
    default:
      return 0;
  }
}

void TypeAttributesProcedure::ValuesChanged(ui::Window& dialog) {
  state_.values_changed = 1;
  ReadTypeKey(dialog, false);
}

int TypeAttributesProcedure::ShowTypeAttributes(ui::Window& dialog) {
  ui::ListControl& box = dialog.List(kTypeAttrTypeBox);
  std::string chosen;
  if (!state_.type_typed && box.GetText(box.GetCurSel(), chosen) != ui::LB_ERR) {
    // The list holds only keys the table took.
    state_.current_type = chosen;
    state_.type_valid = 1;
  } else if (!ReadTypeKey(dialog, true)) {
    return 0;
  }
  ListingAttributes attributes;
  const int found = LookupTypeAttributes(table_, state_.current_type, attributes);
  FillTypeControls(dialog, attributes);
  if (!found) {
    ReportMessage(nullptr, kMsgNoFormattingForType, Caption(kStrWarningCaption).c_str(),
                  MessageStyle{MessageIcon::kWarning}, state_.current_type);
  }
  return found;
}

void TypeAttributesProcedure::FillTypeControls(ui::Window& dialog,
                                               const ListingAttributes& attributes) {
  state_.filling_controls = 1;
  const bool hex = IsHexDump(attributes);
  dialog.CheckRadioButton(kTypeAttrTextListing, kTypeAttrHexDump,
                          hex ? kTypeAttrHexDump : kTypeAttrTextListing);
  CheckFlag(dialog, kTypeAttrLineNumbers, attributes.line_numbers);
  CheckFlag(dialog, kTypeAttrPageHeaders, attributes.page_headers);
  CheckFlag(dialog, kTypeAttrLineWrap, attributes.line_wrap);
  dialog.SetItemInt(kTypeAttrTabSize, static_cast<unsigned>(attributes.tab_size));
  EnableTextOptions(dialog, !hex);
  state_.values_changed = 0;
  state_.filling_controls = 0;
}

void TypeAttributesProcedure::EnableTextOptions(ui::Window& dialog, bool on) {
  for (int id : kTextOptionControls) dialog.EnableItem(id, on);
  if (on) return;
  dialog.CheckButton(kTypeAttrLineNumbers, ui::BST_UNCHECKED);
  dialog.CheckButton(kTypeAttrLineWrap, ui::BST_UNCHECKED);
}

int TypeAttributesProcedure::ReadTypeKey(ui::Window& dialog, bool complain) {
  state_.type_valid = 0;
  // Type keys come from lower-cased names, and the settings file's keys
  // ignore case: a key typed as .C is the key .c.
  state_.current_type = AsciiLowerCase(dialog.GetItemText(kTypeAttrTypeBox));
  if (!state_.current_type.empty()) state_.type_valid = IsStorableTypeKey(state_.current_type);
  if (!state_.type_valid && complain) {
    MessageBeep();
    ReportMessage(nullptr, kMsgInvalidFileType, nullptr, TaskModal(MessageIcon::kInformation),
                  state_.current_type);
    dialog.SetFocusItem(kTypeAttrTypeBox);
  }
  return state_.type_valid;
}

int TypeAttributesProcedure::ReadTypeControls(ui::Window& dialog, ListingAttributes& attributes,
                                              bool read_key) {
  if (read_key && !ReadTypeKey(dialog, true)) return 0;
  // The tab size is checked in both modes, as the file dialog checks it.
  if (!ReadTabSizeText(dialog.GetItemText(kTypeAttrTabSize), attributes)) {
    dialog.SetFocusItem(kTypeAttrTabSize);
    return 0;
  }
  attributes.line_numbers = Checked(dialog, kTypeAttrLineNumbers);
  attributes.page_headers = Checked(dialog, kTypeAttrPageHeaders);
  attributes.line_wrap = Checked(dialog, kTypeAttrLineWrap);
  if (Checked(dialog, kTypeAttrHexDump)) {
    attributes.flags |= ATTR_HEX_DUMP;
  } else {
    attributes.flags = static_cast<std::uint16_t>(attributes.flags & ~ATTR_HEX_DUMP);
  }
  return 1;
}

void TypeAttributesProcedure::OfferToUseValues(ui::Window& dialog) {
  if (!state_.type_valid || !state_.values_changed) return;
  MessageBeep();
  const MessageAnswer answer =
      ReportMessage(nullptr, kMsgUseNewTypeValues, Caption(kStrAttributesCaption).c_str(),
                    TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo), state_.current_type);
  // The values go to the type the question names, not to what the box
  // holds by now.
  if (answer == MessageAnswer::kYes) UseTypeValues(dialog, false);
  state_.values_changed = 0;
}

void TypeAttributesProcedure::UseTypeValues(ui::Window& dialog, bool read_key) {
  // Records of the editor carry ATTR_IN_USE clear and no range.
  ListingAttributes attributes{};
  attributes.start_line = 1;
  attributes.end_line = kRangeEnd;
  attributes.end_address = kRangeEnd;
  if (!ReadTypeControls(dialog, attributes, read_key)) return;
  StoreTypeAttributes(table_, state_.current_type, attributes);
  table_.formatting_changed = 1;
  state_.values_changed = 0;
  ui::ListControl& box = dialog.List(kTypeAttrTypeBox);
  if (FindItem(box, state_.current_type) == ui::LB_ERR) box.AddString(state_.current_type);
}

void TypeAttributesProcedure::DeleteType(ui::Window& dialog) {
  if (!ReadTypeKey(dialog, true)) return;
  state_.values_changed = 0;
  if (DeleteTypeAttributes(table_, state_.current_type)) {
    ui::ListControl& box = dialog.List(kTypeAttrTypeBox);
    const int index = FindItem(box, state_.current_type);
    if (index != ui::LB_ERR) box.DeleteString(index);
    // No item stays chosen, and the box's text is empty.
    box.SetCurSel(-1);
  }
  // The controls keep showing the deleted type's values.
  table_.formatting_changed = 1;
}

void TypeAttributesProcedure::Save(ui::Window& dialog) {
  OfferToUseValues(dialog);
  if (SaveTypeAttributes(table_)) {
    table_.formatting_changed = 0;
  } else {
    // The table stays unsaved, so the offer at exit still comes.
    ReportSettingsNotSaved(CurrentSettingsFiles().settings_path);
  }
  dialog.SetFocusItem(kTypeAttrTypeBox);
}

void EditTypeAttributes(ui::Window& owner, TypeAttributesTable& table) {
  TypeAttributesProcedure procedure(table);
  ui::RunDialog(kStrTypeAttrDlg, &owner, procedure);
}

}  // namespace lw
