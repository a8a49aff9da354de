/*
 * Edits the listing attributes of one file in a working record that the dialog's controls mirror.
 * Opening loads the record from the file's override or, without one, from its type. Clicks then
 * change the record at once and redraw what depends on it, while typed text is read only on OK. OK
 * validates, stores the record as an override and updates the entry's tag; Cancel closes without
 * storing. Hex dump and text listing each have a range and a flag bit of their own, and only the
 * current mode's bit counts.
 */
#include "attributes/file_attributes_dialog.h"

#include "attributes/range_fields.h"
#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/type_key.h"
#include "platform/resources/string_table.h"
#include "platform/ui/control_event.h"

namespace lw {
namespace {

constexpr int kTabSizeLimit = 2;
constexpr int kRangeControls[] = {kFileAttrStartLabel, kFileAttrStart, kFileAttrEndLabel,
                                  kFileAttrEnd};
// Page headers are left out because they stay available in a hex dump.
constexpr int kTextOptionControls[] = {kFileAttrTabLabel, kFileAttrTabSize, kFileAttrLineNumbers,
                                       kFileAttrLineWrap, kFileAttrHighlight};

// The range bit that counts in the record's mode.
std::uint16_t RangeBit(const ListingAttributes& attributes) {
  // The other mode's bit may still be set in the record; it is ignored until the mode changes.
  return IsHexDump(attributes) ? ATTR_ADDRESS_RANGE : ATTR_LINE_RANGE;
}

void CheckFlag(ui::Window& dialog, int id, std::int16_t flag) {
  dialog.check(id).set_checked(flag != 0);
}

std::int16_t Flipped(std::int16_t flag) {
  return flag ? 0 : 1;
}

// The whole file: the range fields empty and disabled, and every range of
// the record, both modes', back at the whole file.
void WholeFileOn(ui::Window& dialog, ListingAttributes& attributes) {
  dialog.check(kFileAttrWholeFile).set_checked(true);
  dialog.item(kFileAttrStart).set_text("");
  dialog.item(kFileAttrEnd).set_text("");
  for (int id : kRangeControls) dialog.item(id).enable(false);
  // This changes the record as well as the controls, so merely showing a record without a range
  // resets its bounds.
  attributes.start_address = 0;
  attributes.end_address = kRangeEnd;
  attributes.start_line = 1;
  attributes.end_line = kRangeEnd;
}

// A range: the fields enabled and showing the range of the mode.
void WholeFileOff(ui::Window& dialog, const ListingAttributes& attributes) {
  dialog.check(kFileAttrWholeFile).set_checked(false);
  for (int id : kRangeControls) dialog.item(id).enable(true);
  if (IsHexDump(attributes)) {
    dialog.item(kFileAttrStart).set_text(ShowAddressText(attributes.start_address));
    dialog.item(kFileAttrEnd).set_text(ShowAddressText(attributes.end_address));
  } else {
    dialog.item(kFileAttrStart).set_text(ShowLineText(attributes.start_line));
    dialog.item(kFileAttrEnd).set_text(ShowLineText(attributes.end_line));
  }
}

}  // namespace

void ShowFileAttributes(ui::Window& dialog, ListingAttributes& attributes) {
  const bool hex = IsHexDump(attributes);
  dialog.CheckRadioButton(kFileAttrHexDump, kFileAttrTextListing,
                          hex ? kFileAttrHexDump : kFileAttrTextListing);
  dialog.item(kFileAttrRangeGroup)
      .set_text(LoadString(hex ? kStrAddressRange : kStrLineRange).value_or(""));
  for (int id : kTextOptionControls) dialog.item(id).enable(!hex);
  CheckFlag(dialog, kFileAttrLineNumbers, attributes.line_numbers);
  CheckFlag(dialog, kFileAttrPageHeaders, attributes.page_headers);
  CheckFlag(dialog, kFileAttrLineWrap, attributes.line_wrap);
  CheckFlag(dialog, kFileAttrHighlight, attributes.highlight);
  // Overwrites a size typed but not yet confirmed, since the field is read back only in
  // ValidateFileAttributes.
  dialog.edit(kFileAttrTabSize).set_number(static_cast<unsigned>(attributes.tab_size));
  if (attributes.flags & RangeBit(attributes)) {
    WholeFileOff(dialog, attributes);
  } else {
    WholeFileOn(dialog, attributes);
  }
}

// Returns 1 when the record may be stored. On 0 the dialog stays open, with the focus on the field
// that was refused.
int ValidateFileAttributes(ui::Window& dialog, MessageSink& sink, ListingAttributes& attributes) {
  // The tab size is read in both modes, as the type attributes editor reads
  // it; in hex dump mode the disabled field shows the record's own size.
  if (!ReadTabSizeText(sink, dialog.item(kFileAttrTabSize).text(), attributes)) {
    dialog.item(kFileAttrTabSize).focus();
    return 0;
  }
  // For the whole file the range fields are empty and disabled, so there is nothing to read.
  if (!(attributes.flags & RangeBit(attributes))) return 1;
  const std::string start = dialog.item(kFileAttrStart).text();
  const std::string end = dialog.item(kFileAttrEnd).text();
  RangeCheck check = IsHexDump(attributes) ? StoreAddressRange(sink, start, end, attributes)
                                           : StoreLineRange(sink, start, end, attributes);
  if (check == RangeCheck::kStartInvalid) dialog.item(kFileAttrStart).focus();
  if (check == RangeCheck::kEndInvalid) dialog.item(kFileAttrEnd).focus();
  return check == RangeCheck::kStored ? 1 : 0;
}

bool FileAttributesProcedure::init(ui::Window& dialog) {
  dialog.item(kFileAttrPath).set_text(edit_.shown_path);
  dialog.edit(kFileAttrTabSize).limit_text(kTabSizeLimit);
  if (edit_.slot != -1) {
    // An existing override wins over the type's attributes. The type is taken from the full path,
    // not from the path shown.
    GetFileOverride(overrides_, edit_.slot, edit_.attributes);
  } else {
    LookupTypeAttributes(types_, FileTypeKey(edit_.full_path), edit_.attributes);
  }
  ShowFileAttributes(dialog, edit_.attributes);
  return true;
}

void FileAttributesProcedure::Confirm(ui::Window& dialog) {
  if (!ValidateFileAttributes(dialog, sink_, edit_.attributes)) return;
  // Without a slot (message 31 or 30 shown) the entry keeps what it had.
  int slot = PutFileOverride(sink_, overrides_, edit_.slot, edit_.attributes);
  if (slot >= 0) tag_ = MakeOverrideTag(slot);
  // Closes with the same result as Cancel; what tells them apart is the stored override and the
  // tag.
  dialog.EndDialog(0);
}

void FileAttributesProcedure::ToggleWholeFile(ui::Window& dialog) {
  ListingAttributes& a = edit_.attributes;
  a.flags ^= RangeBit(a);
  if (a.flags & RangeBit(a)) {
    WholeFileOff(dialog, a);
  } else {
    WholeFileOn(dialog, a);
  }
}

bool FileAttributesProcedure::command(ui::Window& dialog, int id, ui::ControlEvent) {
  ListingAttributes& a = edit_.attributes;
  switch (id) {
    case kIdOk:
      Confirm(dialog);
      return true;
    case kIdCancel:
      dialog.EndDialog(0);
      return true;
    case kFileAttrHexDump:
      // Only the mode switched to has its range reset.
      a.flags = static_cast<std::uint16_t>((a.flags | ATTR_HEX_DUMP) & ~ATTR_ADDRESS_RANGE);
      a.start_address = 0;
      a.end_address = kRangeEnd;
      // Text options do not apply to a dump. Switching back to a text listing does not restore
      // them; they stay off until set again or until the type's defaults are loaded.
      a.line_numbers = 0;
      a.line_wrap = 0;
      a.highlight = 0;
      ShowFileAttributes(dialog, a);
      return true;
    case kFileAttrTextListing:
      // Clears the line range along with the dump bit, so the text listing starts with the whole
      // file.
      a.flags = static_cast<std::uint16_t>(a.flags & ~(ATTR_HEX_DUMP | ATTR_LINE_RANGE));
      a.start_line = 1;
      a.end_line = kRangeEnd;
      ShowFileAttributes(dialog, a);
      return true;
    case kFileAttrWholeFile:
      ToggleWholeFile(dialog);
      return true;
    case kFileAttrLineNumbers:
      // Flips the record, not the check box, so the two must agree beforehand; ShowFileAttributes
      // sees to that.
      a.line_numbers = Flipped(a.line_numbers);
      return true;
    case kFileAttrLineWrap:
      a.line_wrap = Flipped(a.line_wrap);
      return true;
    case kFileAttrPageHeaders:
      a.page_headers = Flipped(a.page_headers);
      return true;
    case kFileAttrHighlight:
      a.highlight = Flipped(a.highlight);
      return true;
    case kFileAttrUseDefault:
      // The entry keeps its slot: OK stores the type's values as its override.
      LookupTypeAttributes(types_, FileTypeKey(edit_.full_path), a);
      // The type's values may bring the other mode, so all the controls are redrawn.
      ShowFileAttributes(dialog, a);
      return true;
    default:
      return false;
  }
}

}  // namespace lw
