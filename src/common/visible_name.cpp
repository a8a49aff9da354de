#include "common/visible_name.h"

#include <cstdio>
#include <vector>

namespace lw {
namespace {

// One character of a UTF-8 name: its code point and its bytes.
struct Character {
  char32_t code;
  std::string_view bytes;
};

// The length of the UTF-8 sequence that `lead` begins, 0 when it begins none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The characters of `name` when it is valid UTF-8 (shortest forms, no
// surrogates, nothing beyond U+10FFFF); false otherwise.
bool DecodeUtf8(std::string_view name, std::vector<Character>& characters) {
  constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > name.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(name[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    characters.push_back({code, name.substr(i, length)});
    i += length;
  }
  return true;
}

// Appends the visible form of a control code, as the listing shows a byte
// of that value: '^' and the character 64 places higher below 32, '[XX]'
// from 127 on.
void AppendControlForm(std::string& text, unsigned code) {
  if (code < 32) {
    text += '^';
    text += static_cast<char>(code + 64);
    return;
  }
  char form[16];
  std::snprintf(form, sizeof form, "[%02X]", code);
  text += form;
}

bool IsControl(char32_t code) {
  return code < 32 || (code >= 0x7F && code <= 0x9F);
}

// A name that is no UTF-8, byte by byte: 32 to 126 as themselves.
std::string ByteForms(std::string_view name) {
  std::string text;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte <= 126) {
      text += c;
    } else {
      AppendControlForm(text, byte);
    }
  }
  return text;
}

}  // namespace

std::string PageName(std::string_view name) {
  std::vector<Character> characters;
  if (!DecodeUtf8(name, characters)) return ByteForms(name);
  std::string text;
  for (const Character& c : characters) {
    if (IsControl(c.code)) {
      AppendControlForm(text, static_cast<unsigned>(c.code));
    } else if (c.code <= 0xFF) {
      text += static_cast<char>(c.code);
    } else {
      text += '?';
    }
  }
  return text;
}

std::string TerminalName(std::string_view name) {
  std::vector<Character> characters;
  if (!DecodeUtf8(name, characters)) return ByteForms(name);
  std::string text;
  for (const Character& c : characters) {
    if (IsControl(c.code)) {
      AppendControlForm(text, static_cast<unsigned>(c.code));
    } else {
      text += c.bytes;
    }
  }
  return text;
}

}  // namespace lw
