/*
 * Hands out, fills and frees the slots that hold per-file overrides. Storing with slot -1 goes
 * through the free-slot search, which makes or grows the storage; a given slot only has its index
 * checked. ATTR_IN_USE and used_count must change together, because a count of zero is what drops
 * the storage.
 */
#include "attributes/file_attributes_table.h"

#include <algorithm>

#include "attributes/table_growth.h"
#include "common/report_message.h"
#include "platform/messages/message_sink.h"

namespace lw {
namespace {

bool InUse(const ListingAttributes& slot) {
  return (slot.flags & ATTR_IN_USE) != 0;
}

bool IsSlot(const FileAttributesTable& table, int slot) {
  return slot >= 0 && static_cast<std::size_t>(slot) < table.slots.size();
}

}  // namespace

int FindFreeFileSlot(MessageSink& sink, FileAttributesTable& table) {
  if (table.slots.empty()) {
    if (!GrowTable(table.growth, table.slots, kFileTableGrowth)) {
      ReportMessage(sink, nullptr, kMsgNoFileAttrMemory, nullptr,
                    TaskModal(MessageIcon::kInformation));
      return -1;
    }
    table.used_count = 0;
  }
  // The second round is for the slots just added: with 32 slots full, the table grows to 64 and
  // the next scan returns 32. At kMaxFileSlots nothing is added, so both scans fail and the error
  // below is shown.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < table.slots.size(); ++i) {
      if (!InUse(table.slots[i])) return static_cast<int>(i);
    }
    // At the tag's limit the table cannot grow any more.
    std::size_t new_size = std::min(table.slots.size() + kFileTableGrowth, kMaxFileSlots);
    if (new_size > table.slots.size() && !GrowTable(table.growth, table.slots, new_size)) {
      ReportMessage(sink, nullptr, kMsgNoFileAttrMemory, nullptr,
                    TaskModal(MessageIcon::kInformation));
      return -1;
    }
  }
  MessageBeep(sink);
  ReportMessage(sink, nullptr, kMsgNoFreeFileAttrEntry, nullptr, TaskModal(MessageIcon::kError));
  return -1;
}

int PutFileOverride(MessageSink& sink, FileAttributesTable& table, int slot,
                    const ListingAttributes& attributes) {
  if (slot == -1) {
    slot = FindFreeFileSlot(sink, table);
    if (slot == -1) return -1;
  } else if (!IsSlot(table, slot)) {
    return -1;
  }
  // Taken only after the search, since growing may move the slots in memory.
  ListingAttributes& target = table.slots[static_cast<std::size_t>(slot)];
  // Overwriting a slot in use must not count it twice.
  if (!InUse(target)) ++table.used_count;
  target = attributes;
  // The given record may have the bit clear; the slot would then be counted yet handed out again
  // as free.
  target.flags |= ATTR_IN_USE;
  return slot;
}

void GetFileOverride(const FileAttributesTable& table, int slot, ListingAttributes& attributes) {
  if (IsSlot(table, slot)) {
    attributes = table.slots[static_cast<std::size_t>(slot)];
  } else {
    SetDefaultAttributes(attributes);
  }
}

void ReleaseFileOverride(FileAttributesTable& table, int slot) {
  if (!IsSlot(table, slot)) return;
  ListingAttributes& target = table.slots[static_cast<std::size_t>(slot)];
  // A repeated release would otherwise lower the count for a slot already free.
  if (!InUse(target)) return;
  target.flags &= static_cast<std::uint16_t>(~ATTR_IN_USE);
  if (--table.used_count == 0) {
    table.slots.clear();
    table.slots.shrink_to_fit();
  }
}

}  // namespace lw
