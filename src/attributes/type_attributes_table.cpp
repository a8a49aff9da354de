#include "attributes/type_attributes_table.h"

#include "attributes/table_growth.h"
#include "common/report_message.h"

namespace lw {
namespace {

TypeEntry* FindEntry(TypeAttributesTable& table, std::string_view key) {
  if (key.empty()) return nullptr;
  for (auto& entry : table.entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

TypeAttributesTable& CurrentTypeAttributesTable() {
  static TypeAttributesTable table;
  return table;
}

int LookupTypeAttributes(const TypeAttributesTable& table, std::string_view key,
                         ListingAttributes& attributes) {
  if (!key.empty()) {
    for (const auto& entry : table.entries) {
      if (entry.key == key) {
        attributes = entry.attributes;
        return 1;
      }
    }
  }
  SetDefaultAttributes(attributes);
  return 0;
}

TypeEntry* FindFreeTypeEntry(TypeAttributesTable& table) {
  for (auto& entry : table.entries) {
    if (entry.key.empty()) return &entry;
  }
  std::size_t first_new = table.entries.size();
  if (!GrowTable(table.entries, first_new + kTypeTableGrowth)) {
    ReportMessage(nullptr, kMsgNoFormattingMemory, nullptr, 0);
    return nullptr;
  }
  return &table.entries[first_new];
}

int StoreTypeAttributes(TypeAttributesTable& table, std::string_view key,
                        const ListingAttributes& attributes) {
  if (key.empty()) return 0;
  if (TypeEntry* entry = FindEntry(table, key)) {
    entry->key = key;
    entry->attributes = attributes;
    return 1;
  }
  TypeEntry* entry = FindFreeTypeEntry(table);
  if (!entry) return 0;
  entry->key = key;
  entry->attributes = attributes;
  return 0;
}

int DeleteTypeAttributes(TypeAttributesTable& table, std::string_view key) {
  TypeEntry* entry = FindEntry(table, key);
  if (!entry) return 0;
  entry->key.clear();
  return 1;
}

}  // namespace lw
