#include "attributes/type_attributes_editor.h"

#include "attributes/range_fields.h"
#include "attributes/type_attributes_settings.h"
#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/report_message.h"
#include "common/settings_not_saved.h"
#include "common/type_key.h"
#include "platform/ascii_case.h"
#include "platform/resources/string_table.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"

namespace lw {
namespace {

constexpr int kTabSizeLimit = 2;
constexpr int kTypeKeyLimit = 4;
constexpr int kTextOptionControls[] = {kTypeAttrTabLabel, kTypeAttrTabSize, kTypeAttrLineNumbers,
                                       kTypeAttrLineWrap, kTypeAttrHighlight};

// A type key that the table and section formatting can both hold: the
// settings file cannot hold a key with '=' in it, and such a key would
// make the whole section's save fail.
bool IsStorableTypeKey(const std::string& key) {
  return IsTypeKey(key) && key.find('=') == std::string::npos;
}

std::string Caption(MessageId id) {
  return LoadString(id).value_or("");
}

std::int16_t Checked(ui::Window& dialog, int id) {
  return dialog.check(id).checked() ? 1 : 0;
}

void CheckFlag(ui::Window& dialog, int id, std::int16_t flag) {
  dialog.check(id).set_checked(flag != 0);
}

// The row of the first item of `list` whose text is `key`.
std::optional<int> FindItem(const ui::ListControl& list, const std::string& key) {
  for (int row = 0; row < list.GetCount(); ++row) {
    if (list.GetText(row) == key) return row;
  }
  return std::nullopt;
}

}  // namespace

bool TypeAttributesProcedure::init(ui::Window& dialog) {
  dialog.edit(kTypeAttrTabSize).limit_text(kTabSizeLimit);
  dialog.edit(kTypeAttrTypeBox).limit_text(kTypeKeyLimit);
  ListingAttributes attributes;
  if (table_.entries.empty()) {
    SetDefaultAttributes(attributes);
  } else {
    ui::ListControl& box = dialog.list(kTypeAttrTypeBox);
    for (const TypeEntry& entry : table_.entries) {
      if (!entry.key.empty()) box.AddString(entry.key);
    }
    // With no used entry the box stays empty and the defaults show.
    const std::string first = box.GetText(0).value_or("");
    if (box.GetCount() > 0) dialog.item(kTypeAttrTypeBox).set_text(first);
    LookupTypeAttributes(table_, first, attributes);
  }
  FillTypeControls(dialog, attributes);
  state_.type_typed = 1;
  return true;
}

bool TypeAttributesProcedure::close(ui::Window& dialog) {
  dialog.EndDialog(0);
  return true;
}

bool TypeAttributesProcedure::command(ui::Window& dialog, int id, ui::ControlEvent event) {
  switch (id) {
    case ui::IDOK_COMMAND:
      // Enter: shows the typed type when the type box has the focus.
      if (state_.type_box_focused) {
        state_.values_changed = ShowTypeAttributes(dialog) ? 0 : 1;
      } else {
        MessageBeep(sink_);
      }
      return true;
    case kIdClose:
      OfferToUseValues(dialog);
      dialog.EndDialog(1);
      return true;
    case kIdSave:
      Save(dialog);
      return true;
    case kTypeAttrPageHeaders:
    case kTypeAttrLineNumbers:
    case kTypeAttrLineWrap:
    case kTypeAttrHighlight:
      ValuesChanged(dialog);
      return true;
    case kTypeAttrTextListing:
    case kTypeAttrHexDump:
      ValuesChanged(dialog);
      EnableTextOptions(dialog, id == kTypeAttrTextListing);
      return true;
    case kTypeAttrTabSize:
      if (event != ui::ControlEvent::kTextUpdating) return false;
      if (!state_.filling_controls) ValuesChanged(dialog);
      return true;
    case kTypeAttrUse:
      UseTypeValues(dialog, true);
      return true;
    case kTypeAttrDelete:
      DeleteType(dialog);
      return true;
    case kTypeAttrTypeBox:
      return TypeBoxCommand(dialog, event);
    default:
      return false;
  }
}

bool TypeAttributesProcedure::TypeBoxCommand(ui::Window& dialog, ui::ControlEvent event) {
  switch (event) {
    case ui::ControlEvent::kSelectionChanged:
      OfferToUseValues(dialog);  // for the type shown until now
      state_.type_typed = 0;
      ShowTypeAttributes(dialog);
      return true;
    case ui::ControlEvent::kFocusGained:
      state_.type_box_focused = 1;
      return true;
    case ui::ControlEvent::kFocusLost:
      state_.type_box_focused = 0;
      return true;
    case ui::ControlEvent::kTextUpdating:
      // The controls keep the old type's values while the user types.
      if (!state_.filling_controls) {
        OfferToUseValues(dialog);
        state_.type_typed = 1;
      }
      return true;
    default:
      return false;
  }
}

void TypeAttributesProcedure::ValuesChanged(ui::Window& dialog) {
  state_.values_changed = 1;
  ReadTypeKey(dialog, false);
}

int TypeAttributesProcedure::ShowTypeAttributes(ui::Window& dialog) {
  ui::ListControl& box = dialog.list(kTypeAttrTypeBox);
  const std::optional<int> row = box.GetCurSel();
  const std::optional<std::string> chosen = row ? box.GetText(*row) : std::nullopt;
  if (!state_.type_typed && chosen) {
    // The list holds only keys the table took.
    state_.current_type = *chosen;
    state_.type_valid = 1;
  } else if (!ReadTypeKey(dialog, true)) {
    return 0;
  }
  ListingAttributes attributes;
  const int found = LookupTypeAttributes(table_, state_.current_type, attributes);
  FillTypeControls(dialog, attributes);
  if (!found) {
    ReportMessage(sink_, nullptr, kMsgNoFormattingForType, Caption(kStrWarningCaption).c_str(),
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
  CheckFlag(dialog, kTypeAttrHighlight, attributes.highlight);
  dialog.edit(kTypeAttrTabSize).set_number(static_cast<unsigned>(attributes.tab_size));
  EnableTextOptions(dialog, !hex);
  state_.values_changed = 0;
  state_.filling_controls = 0;
}

void TypeAttributesProcedure::EnableTextOptions(ui::Window& dialog, bool on) {
  for (int id : kTextOptionControls) dialog.item(id).enable(on);
  if (on) return;
  dialog.check(kTypeAttrLineNumbers).set_checked(false);
  dialog.check(kTypeAttrLineWrap).set_checked(false);
  dialog.check(kTypeAttrHighlight).set_checked(false);
}

int TypeAttributesProcedure::ReadTypeKey(ui::Window& dialog, bool complain) {
  state_.type_valid = 0;
  // Type keys come from lower-cased names, and the settings file's keys
  // ignore case: a key typed as .C is the key .c.
  state_.current_type = AsciiLowerCase(dialog.item(kTypeAttrTypeBox).text());
  if (!state_.current_type.empty()) state_.type_valid = IsStorableTypeKey(state_.current_type);
  if (!state_.type_valid && complain) {
    MessageBeep(sink_);
    ReportMessage(sink_, nullptr, kMsgInvalidFileType, nullptr,
                  TaskModal(MessageIcon::kInformation), state_.current_type);
    dialog.item(kTypeAttrTypeBox).focus();
  }
  return state_.type_valid;
}

int TypeAttributesProcedure::ReadTypeControls(ui::Window& dialog, ListingAttributes& attributes,
                                              bool read_key) {
  if (read_key && !ReadTypeKey(dialog, true)) return 0;
  // The tab size is checked in both modes, as the file dialog checks it.
  if (!ReadTabSizeText(sink_, dialog.item(kTypeAttrTabSize).text(), attributes)) {
    dialog.item(kTypeAttrTabSize).focus();
    return 0;
  }
  attributes.line_numbers = Checked(dialog, kTypeAttrLineNumbers);
  attributes.page_headers = Checked(dialog, kTypeAttrPageHeaders);
  attributes.line_wrap = Checked(dialog, kTypeAttrLineWrap);
  attributes.highlight = Checked(dialog, kTypeAttrHighlight);
  if (Checked(dialog, kTypeAttrHexDump)) {
    attributes.flags |= ATTR_HEX_DUMP;
  } else {
    attributes.flags = static_cast<std::uint16_t>(attributes.flags & ~ATTR_HEX_DUMP);
  }
  return 1;
}

void TypeAttributesProcedure::OfferToUseValues(ui::Window& dialog) {
  if (!state_.type_valid || !state_.values_changed) return;
  MessageBeep(sink_);
  const MessageAnswer answer =
      ReportMessage(sink_, nullptr, kMsgUseNewTypeValues, Caption(kStrAttributesCaption).c_str(),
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
  StoreTypeAttributes(sink_, table_, state_.current_type, attributes);
  table_.formatting_changed = 1;
  state_.values_changed = 0;
  ui::ListControl& box = dialog.list(kTypeAttrTypeBox);
  if (!FindItem(box, state_.current_type)) box.AddString(state_.current_type);
}

void TypeAttributesProcedure::DeleteType(ui::Window& dialog) {
  if (!ReadTypeKey(dialog, true)) return;
  state_.values_changed = 0;
  if (DeleteTypeAttributes(table_, state_.current_type)) {
    ui::ListControl& box = dialog.list(kTypeAttrTypeBox);
    if (const std::optional<int> row = FindItem(box, state_.current_type)) box.DeleteItem(*row);
    // No item stays chosen, and the box's text is empty.
    box.SetCurSel(-1);
  }
  // The controls keep showing the deleted type's values.
  table_.formatting_changed = 1;
}

void TypeAttributesProcedure::Save(ui::Window& dialog) {
  OfferToUseValues(dialog);
  if (SaveTypeAttributes(paths_, table_)) {
    table_.formatting_changed = 0;
  } else {
    // The table stays unsaved, so the offer at exit still comes.
    ReportSettingsNotSaved(sink_, paths_.settings_path);
  }
  dialog.item(kTypeAttrTypeBox).focus();
}

void EditTypeAttributes(ui::Window& owner, MessageSink& sink, TypeAttributesTable& table,
                        const SettingsFiles& paths) {
  TypeAttributesProcedure procedure(sink, table, paths);
  ui::RunDialog(kStrTypeAttrDlg, &owner, procedure);
}

}  // namespace lw
