/*
 * Makes file names printable by decoding one UTF-8 sequence at a time and choosing an escape or
 * the raw bytes for it. Each turn of the loop consumes at least one byte, so it ends on malformed
 * input too.
 */
#include "platform/files/display_name.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/unicode_tables.h"
#include "platform/utf8.h"

namespace lw::files {
namespace {

bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

// "\u{XXXX}" with at least four upper-case hex digits.
void AppendCodePoint(std::string& out, char32_t code_point) {
  char form[16];
  std::snprintf(form, sizeof form, "\\u{%04X}", static_cast<unsigned>(code_point));
  out += form;
}

void AppendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : bytes) {
    // Unsigned, since a negative char would index outside kHex; 0xE9 gives digits 14 and 9,
    // "\xE9".
    auto value = static_cast<unsigned char>(ch);
    out += "\\x";
    out += kHex[value >> 4];
    out += kHex[value & 0x0F];
  }
}

}  // namespace

std::string DisplayName(std::string_view raw) {
  std::string shown;
  shown.reserve(raw.size());
  while (!raw.empty()) {
    char32_t code_point = 0;
    std::size_t length = DecodeUtf8(raw, code_point);
    if (length == 0) {
      AppendEscaped(shown, raw.substr(0, 1));
      length = 1;
    } else if (IsControl(code_point)) {
      // Escapes bytes, not the code point: U+0085 is shown as "\xC2\x85".
      AppendEscaped(shown, raw.substr(0, length));
    } else if (code_point == '\\') {
      // Doubled so that a literal "\x0A" in a name differs from an escaped line feed.
      shown += "\\\\";
    } else if (unicode::IsInvisibleFormat(code_point)) {
      AppendCodePoint(shown, code_point);
    } else {
      shown.append(raw.substr(0, length));
    }
    raw.remove_prefix(length);
  }
  return shown;
}

}  // namespace lw::files
