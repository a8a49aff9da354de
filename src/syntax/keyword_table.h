// A fixed set of words (keywords, type names) and the class each takes,
// built at compile time into an open-addressing hash table. A word's first
// eight bytes, read as one number (its head), are its hash key and, for
// words of up to eight bytes, all there is to compare: a look-up mostly
// costs a multiply and one probe. Most names are no word at all: tables of
// the lengths the words starting and ending with each byte have turn
// nearly all of those away before any hashing.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/ascii_case.h"
#include "syntax/syntax_class.h"

namespace lw {

// The longest word a table holds: a bit for each length in 32.
constexpr std::size_t kMaxKeywordLength = 31;

struct KeywordSlot {
  std::uint64_t head = 0;  // KeywordHeadOfBytes of the word
  const char* text = nullptr;
  std::uint8_t length = 0;  // 0: an empty slot
  SyntaxClass syntax_class = SyntaxClass::plain;
};

// The first eight bytes of a word (all of a shorter one), the first in the
// lowest byte, zeros after a shorter word's end; as the table is built.
constexpr std::uint64_t KeywordHeadOfBytes(std::string_view word) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < word.size() && i < 8; ++i) {
    head |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
  }
  return head;
}

// The slot a head hashes to in a table of 2^(64 - shift) slots: the top
// bits of a multiply, which every byte of the head reaches, after folding
// the high bytes of a long word into the low ones.
constexpr std::size_t KeywordSlotOf(std::uint64_t head, unsigned shift) {
  return static_cast<std::size_t>(((head ^ (head >> 33)) * 0xC4CEB9FE1A85EC53u) >> shift);
}

// A table's slots as the lexers look words up in them.
struct KeywordSet {
  const KeywordSlot* slots = nullptr;
  std::size_t mask = 0;  // the slot count less one
  unsigned shift = 0;    // 64 less the bits of a slot number
  std::size_t max_length = 0;
  // By a word's first byte and by its last: bit n set where a word of n
  // bytes starts (ends) with it.
  const std::uint32_t* starts = nullptr;
  const std::uint32_t* ends = nullptr;

  // Whether some word is `length` bytes long, starts with `first` and some
  // such word ends with `last`, for a length of at most max_length.
  bool MayHold(char first, char last, std::size_t length) const {
    return (((starts[static_cast<unsigned char>(first)] & ends[static_cast<unsigned char>(last)]) >>
             length) &
            1) != 0;
  }

  // The class of `word`, SyntaxClass::plain when the set lacks it. Inlined:
  // the lexers look up nearly every name, and the filter mostly answers.
  [[gnu::always_inline]] SyntaxClass Find(std::string_view word) const {
    // size - 1 wraps for an empty word, which is none either.
    if (word.size() - 1 >= max_length || !MayHold(word.front(), word.back(), word.size())) {
      return SyntaxClass::plain;
    }
    return Probe(word);
  }

  // The same for languages whose words ignore case; the set holds them in
  // lower case. Inlined too: out of line, with the probe inlined into it,
  // the call would cost those lexers' loops their registers.
  [[gnu::always_inline]] SyntaxClass FindIgnoringCase(std::string_view word) const {
    if (word.empty() || word.size() > max_length || word.size() > kMaxFolded ||
        !MayHold(AsciiLower(word.front()), AsciiLower(word.back()), word.size())) {
      return SyntaxClass::plain;
    }
    char folded[kMaxFolded];
    for (std::size_t i = 0; i < word.size(); ++i) folded[i] = AsciiLower(word[i]);
    return Probe(std::string_view(folded, word.size()));
  }

  static constexpr std::size_t kMaxFolded = 64;

 private:
  // A word of 1 to max_length bytes: its head picks the slot and settles
  // the compare for the words of up to eight bytes; a longer one's other
  // bytes are compared past the head.
  SyntaxClass Probe(std::string_view word) const {
    const std::uint64_t head = Head(word);
    for (std::size_t slot = KeywordSlotOf(head, shift); slots[slot].length != 0;
         slot = (slot + 1) & mask) {
      const KeywordSlot& s = slots[slot];
      if (s.head == head && s.length == word.size() &&
          (word.size() <= 8 || SameTail(s.text, word.data(), word.size()))) {
        return s.syntax_class;
      }
    }
    return SyntaxClass::plain;
  }

  // KeywordHeadOfBytes of a word of at least one byte, read in loads that
  // stay inside it: two that may overlap put the bytes of a short word in
  // place, the second shifted up past the first's own.
  static std::uint64_t Head(std::string_view word) {
    if constexpr (std::endian::native != std::endian::little) return KeywordHeadOfBytes(word);
    const char* const w = word.data();
    const std::size_t n = word.size();
    if (n >= 8) return Load<std::uint64_t>(w);
    if (n >= 4) {
      return Load<std::uint32_t>(w) | std::uint64_t{Load<std::uint32_t>(w + n - 4)}
                                          << (8 * (n - 4));
    }
    if (n >= 2) {
      return Load<std::uint16_t>(w) | std::uint32_t{Load<std::uint16_t>(w + n - 2)}
                                          << (8 * (n - 2));
    }
    return static_cast<unsigned char>(w[0]);
  }

  // Whether the bytes after the first eight of two words of `n` (9 to
  // max_length) bytes are the same: in 8-byte loads, the last of which may
  // reach back over bytes already compared. No call to memcmp, so Probe
  // needs no registers saved.
  static bool SameTail(const char* a, const char* b, std::size_t n) {
    for (std::size_t at = 8; at + 8 < n; at += 8) {
      if (Load<std::uint64_t>(a + at) != Load<std::uint64_t>(b + at)) return false;
    }
    return Load<std::uint64_t>(a + n - 8) == Load<std::uint64_t>(b + n - 8);
  }

  template <typename T>
  static T Load(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
};

// kSlots is a power of two, several times the number of words so that most
// misses end at an empty slot. The words come as lists split by blanks, one
// list for each class. Building fails to compile on a duplicate word or a
// table without room to spare.
template <std::size_t kSlots>
class KeywordTable {
  static_assert(kSlots >= 2 && (kSlots & (kSlots - 1)) == 0, "a power of two");
  static constexpr unsigned kShift = 64 - std::countr_zero(kSlots);

 public:
  consteval KeywordTable(std::string_view keywords, std::string_view types) {
    Insert(keywords, SyntaxClass::keyword);
    Insert(types, SyntaxClass::type);
  }

  constexpr KeywordSet set() const {
    return {slots_.data(), kSlots - 1, kShift, max_length_, starts_.data(), ends_.data()};
  }
  // Inlined into the lexers as the set's own look-up is.
  [[gnu::always_inline]] SyntaxClass Find(std::string_view word) const { return set().Find(word); }

 private:
  consteval void Insert(std::string_view words, SyntaxClass syntax_class) {
    while (!words.empty()) {
      const std::size_t start = words.find_first_not_of(" \n");
      if (start == std::string_view::npos) break;
      words.remove_prefix(start);
      const std::string_view word = words.substr(0, words.find_first_of(" \n"));
      words.remove_prefix(word.size());
      if (word.size() > kMaxKeywordLength) throw "a word too long";
      if (++count_ * 2 > kSlots) throw "the table needs room to spare";
      if (word.size() > max_length_) max_length_ = word.size();
      starts_[static_cast<unsigned char>(word.front())] |= std::uint32_t{1} << word.size();
      ends_[static_cast<unsigned char>(word.back())] |= std::uint32_t{1} << word.size();
      const std::uint64_t head = KeywordHeadOfBytes(word);
      std::size_t slot = KeywordSlotOf(head, kShift);
      while (slots_[slot].length != 0) {
        if (std::string_view(slots_[slot].text, slots_[slot].length) == word) {
          throw "a duplicate word";
        }
        slot = (slot + 1) & (kSlots - 1);
      }
      slots_[slot] = {head, word.data(), static_cast<std::uint8_t>(word.size()), syntax_class};
    }
  }

  std::array<KeywordSlot, kSlots> slots_{};
  std::array<std::uint32_t, 256> starts_{};
  std::array<std::uint32_t, 256> ends_{};
  std::size_t count_ = 0;
  std::size_t max_length_ = 0;
};

}  // namespace lw
