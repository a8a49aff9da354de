/*
 * Turns sections of the settings file into the type filter, the print settings and the type
 * attributes. Two readers walk the keys found in their section, while LoadGeneralSettings asks for
 * fixed keys. The walkers test and store a key in lower case but read its value under the name as
 * the file spells it.
 */
#include "shell/settings_readers.h"

#include "shell/parse_decimal.h"
#include "shell/settings_fields.h"
#include "shell/type_key.h"

namespace lw {
namespace {

constexpr const char* kGeneral = "general";
constexpr const char* kSelect = "select";
constexpr const char* kFormatting = "formatting";

constexpr std::int16_t kDefaultTabSize = 8;

// A flag of section general: counts only with exactly one field.
std::int16_t GeneralFlag(const char* key, std::int16_t default_value) {
  FieldList fields;
  // Two fields or none give the default, not the first field.
  if (ReadSettingFields(kGeneral, key, fields) != 1) return default_value;
  return FlagField(fields, 0) ? 1 : 0;
}

}  // namespace

void LoadTypeFilterSettings(TypeFilter& filter) {
  // Reset before the section is read, so that the early returns leave no entries of a former load.
  filter.entries = {};
  filter.show_all = 0;
  std::optional<std::vector<std::string>> keys = ReadSectionKeys(kSelect);
  if (!keys) return;
  // An empty key list turns show_all on, whereas no list at all leaves it at 0.
  if (keys->empty()) {
    filter.show_all = 1;
    return;
  }
  std::size_t taken = 0;
  for (const auto& name : *keys) {
    FieldList fields;
    if (ReadSettingFields(kSelect, name, fields) != 1) continue;
    const std::int16_t flag = FlagField(fields, 0) ? 1 : 0;
    const std::string key = LowerCase(name);
    if (key == "*") {
      filter.show_all = flag;
    } else if (IsTypeKey(key) && taken < filter.entries.size()) {
      // The count advances only here, so skipped names use up no slot. Once the array is full,
      // further type keys are dropped, but a later * still sets show_all.
      filter.entries[taken++] = {key, flag, flag};
    }
  }
}

void LoadGeneralSettings(PrintSettings& settings, TypeFilter& filter, GeneralSettings& general) {
  FieldList fields;
  general.directory.reset();
  if (ReadSettingFields(kGeneral, "directory", fields) == 1) general.directory = fields.fields[0];

  Margins& margins = settings.margins;
  FieldList margin_fields;
  // Unlike GeneralFlag, this accepts any result but -1, so the margins are taken field by field
  // whatever their number.
  bool present = ReadSettingFields(kGeneral, "margins", margin_fields) != -1;
  margins.margin_left = present && FlagField(margin_fields, 0);
  margins.margin_right = present && FlagField(margin_fields, 1);
  margins.margin_top = present && FlagField(margin_fields, 2);
  margins.margin_bottom = present && FlagField(margin_fields, 3);

  settings.options.clear_after = GeneralFlag("clear_after", 1);
  filter.auto_refresh = GeneralFlag("auto_refresh", 1);
  settings.options.no_form_feed = GeneralFlag("no_form_feed", 0);
  settings.options.reset_dir = GeneralFlag("reset_dir", 0);
}

ListingAttributes FormattingAttributes(const FieldList& fields) {
  ListingAttributes a{};
  a.flags = ATTR_IN_USE;
  if (FlagField(fields, 4)) a.flags |= ATTR_HEX_DUMP;
  a.start_address = 0;
  a.end_address = -1;
  a.start_line = 1;
  a.end_line = -1;
  a.line_numbers = FlagField(fields, 0);
  a.page_headers = FlagField(fields, 1);
  a.line_wrap = FlagField(fields, 2);
  a.tab_size = kDefaultTabSize;
  if (const std::string* field = fields.field(3)) {
    std::int16_t size = ParseDecimal(*field);
    // A size outside the range keeps the default: 4 gives 4, while 1 and 17 both give 8.
    if (size >= 2 && size <= 16) a.tab_size = size;
  }
  return a;
}

void LoadFormattingSection(TypeAttributesTable& table) {
  std::optional<std::vector<std::string>> keys = ReadSectionKeys(kFormatting);
  if (!keys) return;
  for (const auto& name : *keys) {
    const std::string key = LowerCase(name);
    if (!IsTypeKey(key)) continue;
    // A value that is absent or begins with '?' leaves every field absent.
    FieldList fields;
    ReadSettingFields(kFormatting, name, fields);
    StoreTypeAttributes(table, key, FormattingAttributes(fields));
  }
}

}  // namespace lw
