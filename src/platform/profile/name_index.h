// Hash tables of names (the sections of a file, the keys of one section)
// that find the first item of a name in about one probe. Names compare
// without regard to ASCII case. A table is a span of slots, at most half of
// them used, holding item numbers; the names are asked of `Names`, so a
// table costs four bytes per slot, and many small tables can share one
// vector.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ascii_case.h"

namespace lw::profile {

inline constexpr std::uint32_t kNoItem = UINT32_MAX;

// The number of slots for `items` items: a power of two, at least twice it.
inline std::size_t NameTableSize(std::size_t items) {
  if (items == 0) return 0;
  std::size_t size = 2;
  while (size < 2 * items) size *= 2;
  return size;
}

// The same for names that differ only in ASCII case.
inline std::uint64_t NameHash(std::string_view name) {
  std::uint64_t hash = 1469598103934665603ull;
  for (char ch : name) {
    hash ^= static_cast<unsigned char>(AsciiLower(ch));
    hash *= 1099511628211ull;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  return hash;
}

// The slot that holds `name`, else the empty slot where it would go.
// `slots` is not empty and has an empty slot.
template <class Names>
std::size_t ProbeName(std::span<const std::uint32_t> slots, const Names& names,
                      std::string_view name) {
  const std::size_t mask = slots.size() - 1;
  std::size_t slot = static_cast<std::size_t>(NameHash(name)) & mask;
  while (slots[slot] != kNoItem && !AsciiEqualIgnoringCase(names.Name(slots[slot]), name)) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

// Adds `item` under its name unless an item of that name is there; gives
// the item that holds the name afterwards. `slots` starts filled with
// kNoItem and has room (NameTableSize).
template <class Names>
std::uint32_t AddName(std::span<std::uint32_t> slots, const Names& names, std::uint32_t item) {
  std::uint32_t& slot = slots[ProbeName<Names>(slots, names, names.Name(item))];
  if (slot == kNoItem) slot = item;
  return slot;
}

// The first item added under `name`, or kNoItem.
template <class Names>
std::uint32_t FindName(std::span<const std::uint32_t> slots, const Names& names,
                       std::string_view name) {
  if (slots.empty()) return kNoItem;
  return slots[ProbeName(slots, names, name)];
}

}  // namespace lw::profile
