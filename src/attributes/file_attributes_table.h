// The FileAttributesTable ("FA Table"): per-file overrides of the listing
// attributes, one slot per selection-list entry that has one. A slot is in
// use while ATTR_IN_USE is set in its flags. The table is made with 32 slots
// when first needed, grows by 32, and is released when its last override
// goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "attributes/listing_attributes.h"
#include "attributes/table_growth.h"
#include "platform/messages/message_sink.h"

namespace lw {

inline constexpr std::size_t kFileTableGrowth = 32;
// The slot index travels in the low 16 bits of an override tag.
inline constexpr std::size_t kMaxFileSlots = 65536;

struct FileAttributesTable {
  std::vector<ListingAttributes> slots;  // empty: the table is absent
  std::int32_t used_count = 0;           // slots in use
  TableGrowth growth;

  std::size_t capacity() const { return slots.size(); }
};

// The override tag of a selection-list entry (its 32-bit item data): high
// half 1 and low half the slot; 0 for none.
inline std::uint32_t MakeOverrideTag(int slot) {
  return (1u << 16) | (static_cast<std::uint32_t>(slot) & 0xFFFFu);
}
inline bool HasOverride(std::uint32_t tag) {
  return (tag >> 16) != 0;
}
inline int OverrideSlot(std::uint32_t tag) {
  return static_cast<int>(tag & 0xFFFFu);
}

// The lowest free slot, making or growing the table as needed; -1 after
// message 31 (no memory) or message 30 (no free slot after growing), shown
// through `sink`.
int FindFreeFileSlot(MessageSink& sink, FileAttributesTable& table);

// Stores `attributes` (marked in use) in `slot`, or in a new slot for -1,
// and gives the slot; -1 when no slot can be had or `slot` is no slot of
// the table.
int PutFileOverride(MessageSink& sink, FileAttributesTable& table, int slot,
                    const ListingAttributes& attributes);

// Copies `slot` into `attributes`; a slot that the table does not have gives
// the defaults.
void GetFileOverride(const FileAttributesTable& table, int slot, ListingAttributes& attributes);

// Frees `slot`; the last override going releases the table. A slot that is
// not in use is left alone.
void ReleaseFileOverride(FileAttributesTable& table, int slot);

}  // namespace lw
