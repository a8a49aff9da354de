#include "browser/type_filter_settings.h"

#include <optional>
#include <string>
#include <vector>

#include "common/parse_unsigned.h"
#include "common/settings_fields.h"
#include "common/type_key.h"
#include "platform/ascii_case.h"
#include "platform/ui/wait_cursor.h"

namespace lw {
namespace {

constexpr const char* kSelect = "select";
constexpr const char* kGeneral = "general";
// The box of each key of section select, in its order ("1,3,4"), when they
// do not fill the first boxes: so a type keeps its box across a restart.
constexpr const char* kTypeBoxes = "type_boxes";

// The box (from 0) of each of `count` keys as type_boxes gives it, or none
// when it is absent or does not fit them (one distinct box 1 to 8 each):
// the keys then fill the first boxes, as in a file without it.
std::optional<std::vector<std::size_t>> ReadTypeBoxes(const SettingsFiles& paths,
                                                      std::size_t count) {
  FieldList fields;
  if (ReadSettingFields(paths, kGeneral, kTypeBoxes, fields) != static_cast<int>(count) ||
      count == 0) {
    return std::nullopt;
  }
  std::vector<std::size_t> boxes;
  std::vector<bool> used(kTypeFilterEntries, false);
  for (const std::string& field : fields.fields) {
    const std::optional<std::uint64_t> box = ParseUnsigned(field, 10, kTypeFilterEntries);
    if (!box || *box == 0 || used[*box - 1]) return std::nullopt;
    used[*box - 1] = true;
    boxes.push_back(*box - 1);
  }
  return boxes;
}

}  // namespace

void LoadTypeFilterSettings(const SettingsFiles& paths, MessageSink& sink, LocalHeap& heap,
                            TypeFilter& filter) {
  filter.entries = {};
  filter.show_all = 0;
  std::optional<std::vector<std::string>> keys = ReadSectionKeys(paths, sink, heap, kSelect);
  if (!keys) return;
  if (keys->empty()) {
    filter.show_all = 1;
    return;
  }
  std::vector<TypeFilterEntry> taken;
  for (const auto& name : *keys) {
    FieldList fields;
    if (ReadSettingFields(paths, kSelect, name, fields) != 1) continue;
    const std::int16_t flag = FlagField(fields, 0) ? 1 : 0;
    const std::string key = AsciiLowerCase(name);
    if (key == "*") {
      filter.show_all = flag;
    } else if (IsTypeKey(key) && taken.size() < filter.entries.size()) {
      taken.push_back({key, flag, flag});
    }
  }
  const std::optional<std::vector<std::size_t>> boxes = ReadTypeBoxes(paths, taken.size());
  for (std::size_t i = 0; i < taken.size(); ++i) {
    filter.entries[boxes ? (*boxes)[i] : i] = std::move(taken[i]);
  }
}

void LoadAutoRefresh(const SettingsFiles& paths, TypeFilter& filter) {
  filter.auto_refresh = ReadSettingFlag(paths, "general", "auto_refresh", 1);
}

int SaveTypeFilterSettings(const SettingsFiles& paths, const TypeFilter& working) {
  ScopedWait wait;
  std::vector<ProfileEntry> entries;
  std::string boxes;
  bool packed = true;
  for (std::size_t box = 0; box < working.entries.size(); ++box) {
    const TypeFilterEntry& entry = working.entries[box];
    if (entry.key.empty()) continue;
    packed = packed && box == entries.size();
    boxes += (boxes.empty() ? "" : ",") + std::to_string(box + 1);
    entries.emplace_back(entry.key, std::string(1, FlagChar(entry.default_active)));
  }
  entries.emplace_back("*", std::string(1, FlagChar(working.show_all)));
  int ok = ReplaceSettingsSection(paths, kSelect, entries);
  ok &= WriteSetting(paths, kGeneral, kTypeBoxes,
                     packed ? std::nullopt : std::optional<std::string_view>(boxes));
  ok &= WriteSettingFlag(paths, kGeneral, "auto_refresh", working.auto_refresh);
  return ok;
}

}  // namespace lw
