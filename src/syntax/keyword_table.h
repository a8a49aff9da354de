// A fixed set of words (keywords, type names) and the class each takes,
// built at compile time into an open-addressing hash table so that looking
// up an identifier costs a hash of three bytes and, mostly, one probe. Most
// names are no word at all: tables of the lengths the words starting and
// ending with each byte have turn nearly all of those away before any
// hashing.
#pragma once

#include <array>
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
  const char* text = nullptr;
  std::uint8_t length = 0;  // 0: an empty slot
  SyntaxClass syntax_class = SyntaxClass::plain;
};

constexpr std::size_t KeywordHash(std::string_view word) {
  const auto first = static_cast<unsigned char>(word.front());
  const auto middle = static_cast<unsigned char>(word[word.size() / 2]);
  const auto last = static_cast<unsigned char>(word.back());
  return (first * 0x3Bu) ^ (middle * 0x1Fu) ^ (last * 0x95u) ^ (word.size() * 0x2Du);
}

// A table's slots as the lexers look words up in them.
struct KeywordSet {
  const KeywordSlot* slots = nullptr;
  std::size_t mask = 0;  // the slot count less one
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
  // lower case.
  SyntaxClass FindIgnoringCase(std::string_view word) const {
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
  SyntaxClass Probe(std::string_view word) const {
    for (std::size_t slot = KeywordHash(word) & mask; slots[slot].length != 0;
         slot = (slot + 1) & mask) {
      const KeywordSlot& s = slots[slot];
      if (s.length == word.size() && SameBytes(s.text, word.data(), word.size())) {
        return s.syntax_class;
      }
    }
    return SyntaxClass::plain;
  }

  // Whether the `n` bytes (1 to max_length) at `a` and at `b` are the same:
  // in two loads each that may overlap, for words of up to 16 bytes.
  static bool SameBytes(const char* a, const char* b, std::size_t n) {
    if (n >= 8) {
      if (n > 16) return std::memcmp(a, b, n) == 0;
      return Load<std::uint64_t>(a) == Load<std::uint64_t>(b) &&
             Load<std::uint64_t>(a + n - 8) == Load<std::uint64_t>(b + n - 8);
    }
    if (n >= 4) {
      return Load<std::uint32_t>(a) == Load<std::uint32_t>(b) &&
             Load<std::uint32_t>(a + n - 4) == Load<std::uint32_t>(b + n - 4);
    }
    return a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1];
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
  static_assert(kSlots != 0 && (kSlots & (kSlots - 1)) == 0, "a power of two");

 public:
  consteval KeywordTable(std::string_view keywords, std::string_view types) {
    Insert(keywords, SyntaxClass::keyword);
    Insert(types, SyntaxClass::type);
  }

  constexpr KeywordSet set() const {
    return {slots_.data(), kSlots - 1, max_length_, starts_.data(), ends_.data()};
  }
  SyntaxClass Find(std::string_view word) const { return set().Find(word); }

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
      std::size_t slot = KeywordHash(word) & (kSlots - 1);
      while (slots_[slot].length != 0) {
        if (std::string_view(slots_[slot].text, slots_[slot].length) == word) {
          throw "a duplicate word";
        }
        slot = (slot + 1) & (kSlots - 1);
      }
      slots_[slot] = {word.data(), static_cast<std::uint8_t>(word.size()), syntax_class};
    }
  }

  std::array<KeywordSlot, kSlots> slots_{};
  std::array<std::uint32_t, 256> starts_{};
  std::array<std::uint32_t, 256> ends_{};
  std::size_t count_ = 0;
  std::size_t max_length_ = 0;
};

}  // namespace lw
