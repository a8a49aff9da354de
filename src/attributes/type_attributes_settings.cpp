/*
 * Moves type attributes between section formatting and the table. Loading turns each valid key's
 * fields into a record and hands all records over in one batch; saving walks the slots and
 * replaces the whole section. The field positions read in FormattingAttributes and the order
 * written in SaveTypeAttributes must stay the same, or saved values come back under other
 * settings.
 */
#include "attributes/type_attributes_settings.h"

#include <optional>
#include <string>
#include <vector>

#include "common/message_format.h"
#include "common/parse_decimal.h"
#include "common/settings_fields.h"
#include "common/type_key.h"
#include "platform/ascii_case.h"
#include "platform/ui/wait_cursor.h"

namespace lw {
namespace {

constexpr const char* kFormatting = "formatting";
constexpr std::int16_t kDefaultTabSize = 8;

}  // namespace

ListingAttributes FormattingAttributes(const FieldList& fields) {
  ListingAttributes a{};
  a.flags = ATTR_IN_USE;
  if (FlagField(fields, 4)) a.flags |= ATTR_HEX_DUMP;
  // The section holds no address or line range, so each type gets these same values on loading.
  a.start_address = 0;
  a.end_address = -1;
  a.start_line = 1;
  a.end_line = -1;
  a.line_numbers = FlagField(fields, 0);
  a.page_headers = FlagField(fields, 1);
  a.line_wrap = FlagField(fields, 2);
  a.tab_size = kDefaultTabSize;
  // An absent or out-of-range size leaves the default: "4" gives 4, while "1" and "20" leave 8.
  if (const std::string* field = fields.field(3)) {
    std::int16_t size = ParseDecimal(*field);
    if (size >= 2 && size <= 16) a.tab_size = size;
  }
  // Records written before the sixth field existed highlight wherever a
  // lexer knows the type; a sixth field present counts as any flag does.
  a.highlight = fields.field(5) ? FlagField(fields, 5) : 1;
  return a;
}

void LoadFormattingSection(const SettingsFiles& paths, MessageSink& sink, LocalHeap& heap,
                           TypeAttributesTable& table) {
  std::optional<std::vector<std::string>> keys = ReadSectionKeys(paths, sink, heap, kFormatting);
  if (!keys) return;
  std::vector<TypeRecord> records;
  for (const auto& name : *keys) {
    // The value is read below under the name as spelled, but stored under the folded key. Names
    // that differ in case alone thus share one entry, and the later one's attributes win.
    std::string key = AsciiLowerCase(name);
    if (!IsTypeKey(key)) continue;
    // A value that is absent or begins with '?' leaves every field absent.
    FieldList fields;
    ReadSettingFields(paths, kFormatting, name, fields);
    records.push_back({std::move(key), FormattingAttributes(fields)});
  }
  StoreTypeAttributesInOrder(sink, table, records);
}

int SaveTypeAttributes(const SettingsFiles& paths, const TypeAttributesTable& table) {
  ScopedWait wait;
  std::vector<ProfileEntry> entries;
  for (const auto& entry : table.entries) {
    // A deleted type still has its old attributes in the slot; the empty key keeps them out of the
    // file.
    if (entry.key.empty()) continue;
    const ListingAttributes& a = entry.attributes;
    entries.emplace_back(
        entry.key,
        FormatMessageText("%c,%c,%c,%d,%c,%c", FlagChar(a.line_numbers), FlagChar(a.page_headers),
                          FlagChar(a.line_wrap), a.tab_size,
                          FlagChar((a.flags & ATTR_HEX_DUMP) != 0), FlagChar(a.highlight)));
  }
  return ReplaceSettingsSection(paths, kFormatting, entries);
}

}  // namespace lw
