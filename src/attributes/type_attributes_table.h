// The TypeAttributesTable: the listing attributes of each file type, looked
// up by type key (compared exactly, case-sensitively). It is absent until
// the first store, starts with 32 entries, grows by 32 and never shrinks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/listing_attributes.h"
#include "attributes/table_growth.h"
#include "platform/messages/message_sink.h"

namespace lw {

inline constexpr std::size_t kTypeTableGrowth = 32;

struct TypeEntry {
  std::string key;  // the type key; empty: the entry is free
  ListingAttributes attributes;
};

struct TypeAttributesTable {
  std::vector<TypeEntry> entries;       // in slot order; empty: the table is absent
  std::int16_t formatting_changed = 0;  // set by the editor, cleared when it saves
  TableGrowth growth;

  std::size_t capacity() const { return entries.size(); }
};

// Copies the attributes of `key` into `attributes` and gives 1; without such
// an entry gives the defaults and 0.
int LookupTypeAttributes(const TypeAttributesTable& table, std::string_view key,
                         ListingAttributes& attributes);

// Overwrites the entry of `key` and gives 1; else fills the first free entry
// and gives 0. Gives 0 and stores nothing when no entry can be had (message
// 5 has been shown through `sink`) or the key is empty.
int StoreTypeAttributes(MessageSink& sink, TypeAttributesTable& table, std::string_view key,
                        const ListingAttributes& attributes);

// One key and its attributes, for StoreTypeAttributesInOrder.
struct TypeRecord {
  std::string key;
  ListingAttributes attributes;
};

// Stores each record in turn as StoreTypeAttributes does (the same entries,
// slots, growth and messages), in time linear in the table and the records.
void StoreTypeAttributesInOrder(MessageSink& sink, TypeAttributesTable& table,
                                std::span<const TypeRecord> records);

// Frees the entry of `key` (its attributes are left behind); gives 1 when
// there was one, else 0. The editor removes the key from its type box on 1.
int DeleteTypeAttributes(TypeAttributesTable& table, std::string_view key);

// The first free entry, making the table or growing it by 32 entries when
// needed; none after message 5.
TypeEntry* FindFreeTypeEntry(MessageSink& sink, TypeAttributesTable& table);

}  // namespace lw
