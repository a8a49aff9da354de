/*
 * Keeps type attributes in a vector of slots, where an empty key marks a free slot. Lookup and
 * deletion search by key; storing overwrites the key's slot or takes the first free one, and grows
 * the table when none is left. A pointer to an entry holds only until the next growth, which may
 * move the vector's elements.
 */
#include "attributes/type_attributes_table.h"

#include <unordered_map>

#include "attributes/table_growth.h"
#include "common/report_message.h"

namespace lw {
namespace {

TypeEntry* FindEntry(TypeAttributesTable& table, std::string_view key) {
  // An empty key would match the first free slot, so it is refused before the search.
  if (key.empty()) return nullptr;
  for (auto& entry : table.entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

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

// Makes the table or grows it by 32 entries; gives the first new entry, or
// none after message 5.
TypeEntry* GrowTypeTable(MessageSink& sink, TypeAttributesTable& table) {
  // The old size is also the index of the first new entry: a full table of 32 gives entry 32.
  std::size_t first_new = table.entries.size();
  if (!GrowTable(table.growth, table.entries, first_new + kTypeTableGrowth)) {
    ReportMessage(sink, nullptr, kMsgNoFormattingMemory, nullptr,
                  TaskModal(MessageIcon::kInformation));
    return nullptr;
  }
  return &table.entries[first_new];
}

TypeEntry* FindFreeTypeEntry(MessageSink& sink, TypeAttributesTable& table) {
  for (auto& entry : table.entries) {
    if (entry.key.empty()) return &entry;
  }
  return GrowTypeTable(sink, table);
}

void StoreTypeAttributesInOrder(MessageSink& sink, TypeAttributesTable& table,
                                std::span<const TypeRecord> records) {
  // The first entry of each key, and the first free entry: no store frees
  // one, so it only moves on.
  std::unordered_map<std::string, std::size_t> used;
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    // try_emplace keeps the first slot seen for a key, the one FindEntry would return.
    if (!table.entries[i].key.empty()) used.try_emplace(table.entries[i].key, i);
  }
  std::size_t free = 0;
  for (const TypeRecord& record : records) {
    if (record.key.empty()) continue;
    if (auto it = used.find(record.key); it != used.end()) {
      table.entries[it->second].attributes = record.attributes;
      continue;
    }
    while (free < table.entries.size() && !table.entries[free].key.empty()) ++free;
    // After growth `free` needs no change: it equals the old size, which is now the first new
    // slot. When growth fails, the loop goes on, since later records may still overwrite existing
    // keys.
    if (free == table.entries.size() && !GrowTypeTable(sink, table)) continue;
    table.entries[free].key = record.key;
    table.entries[free].attributes = record.attributes;
    // A later record with the same key now finds this slot instead of taking a second one.
    used.emplace(record.key, free);
  }
}

int StoreTypeAttributes(MessageSink& sink, TypeAttributesTable& table, std::string_view key,
                        const ListingAttributes& attributes) {
  if (key.empty()) return 0;
  if (TypeEntry* entry = FindEntry(table, key)) {
    entry->key = key;
    entry->attributes = attributes;
    return 1;
  }
  TypeEntry* entry = FindFreeTypeEntry(sink, table);
  if (!entry) return 0;
  entry->key = key;
  entry->attributes = attributes;
  return 0;
}

int DeleteTypeAttributes(TypeAttributesTable& table, std::string_view key) {
  TypeEntry* entry = FindEntry(table, key);
  if (!entry) return 0;
  // The slot is emptied in place, not erased, so the other entries keep their slots and their
  // order when saved.
  entry->key.clear();
  return 1;
}

}  // namespace lw
