#include "common/visible_name.h"

#include <cstdio>
#include <vector>

#include "common/shown_as_bytes.h"
#include "platform/unicode_tables.h"
#include "platform/unicode_width.h"
#include "platform/utf8.h"

namespace lw {
namespace {

// One character of a UTF-8 name: its code point and its bytes.
struct Character {
  char32_t code;
  std::string_view bytes;
};

// The characters of `name` when it is valid UTF-8; false otherwise.
bool DecodeUtf8(std::string_view name, std::vector<Character>& characters) {
  for (std::size_t i = 0; i < name.size();) {
    char32_t code = 0;
    const std::size_t length = lw::DecodeUtf8(name.substr(i), code);
    if (length == 0) return false;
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

// For a terminal a backslash is doubled, so that no name shows as
// another's escaped form.
constexpr std::string_view kTerminalBackslash = "\\\\";

// A name that is no UTF-8, byte by byte: 32 to 126 as themselves.
std::string ByteForms(std::string_view name, bool terminal) {
  std::string text;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (terminal && c == '\\') {
      text += kTerminalBackslash;
    } else if (byte >= 32 && byte <= 126) {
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
  if (!DecodeUtf8(name, characters)) return ByteForms(name, false);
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

std::string PageNameUtf8(std::string_view name) {
  std::string text;
  for (std::size_t i = 0; i < name.size();) {
    char32_t code = 0;
    const std::size_t length = lw::DecodeUtf8(name.substr(i), code);
    if (length == 0 || ShownAsBytes(code)) {
      AppendControlForm(text, static_cast<unsigned char>(name[i]));
      ++i;
      continue;
    }
    if (IsControl(code)) {
      AppendControlForm(text, static_cast<unsigned>(code));
    } else {
      if (text.empty() && CharacterWidth(code) == 0) text += ' ';
      text.append(name.substr(i, length));
    }
    i += length;
  }
  return text;
}

std::string TerminalName(std::string_view name) {
  std::vector<Character> characters;
  if (!DecodeUtf8(name, characters)) return ByteForms(name, true);
  std::string text;
  for (const Character& c : characters) {
    if (IsControl(c.code)) {
      AppendControlForm(text, static_cast<unsigned>(c.code));
    } else if (c.code == '\\') {
      text += kTerminalBackslash;
    } else if (unicode::IsInvisibleFormat(c.code)) {
      char form[16];
      std::snprintf(form, sizeof form, "\\u{%04X}", static_cast<unsigned>(c.code));
      text += form;
    } else {
      text += c.bytes;
    }
  }
  return text;
}

}  // namespace lw
