// A fixed set of words (keywords, type names) and the class each takes,
// built at compile time into an open-addressing hash table so that looking
// up an identifier costs a hash of three bytes and, mostly, one probe.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/ascii_case.h"
#include "syntax/syntax_class.h"

namespace lw {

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

  // The class of `word`, SyntaxClass::plain when the set lacks it.
  SyntaxClass Find(std::string_view word) const {
    if (word.empty() || word.size() > max_length) return SyntaxClass::plain;
    for (std::size_t slot = KeywordHash(word) & mask; slots[slot].length != 0;
         slot = (slot + 1) & mask) {
      const KeywordSlot& s = slots[slot];
      if (s.length == word.size() && s.text[0] == word[0] &&
          std::memcmp(s.text, word.data(), word.size()) == 0) {
        return s.syntax_class;
      }
    }
    return SyntaxClass::plain;
  }

  // The same for languages whose words ignore case; the set holds them in
  // lower case.
  SyntaxClass FindIgnoringCase(std::string_view word) const {
    if (word.size() > max_length || word.size() > kMaxFolded) return SyntaxClass::plain;
    char folded[kMaxFolded];
    for (std::size_t i = 0; i < word.size(); ++i) folded[i] = AsciiLower(word[i]);
    return Find(std::string_view(folded, word.size()));
  }

  static constexpr std::size_t kMaxFolded = 64;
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

  constexpr KeywordSet set() const { return {slots_.data(), kSlots - 1, max_length_}; }
  SyntaxClass Find(std::string_view word) const { return set().Find(word); }

 private:
  consteval void Insert(std::string_view words, SyntaxClass syntax_class) {
    while (!words.empty()) {
      const std::size_t start = words.find_first_not_of(" \n");
      if (start == std::string_view::npos) break;
      words.remove_prefix(start);
      const std::string_view word = words.substr(0, words.find_first_of(" \n"));
      words.remove_prefix(word.size());
      if (word.size() > 255) throw "a word too long";
      if (++count_ * 2 > kSlots) throw "the table needs room to spare";
      if (word.size() > max_length_) max_length_ = word.size();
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
  std::size_t count_ = 0;
  std::size_t max_length_ = 0;
};

}  // namespace lw
