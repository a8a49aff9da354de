// Characters that a UTF-8 listing never draws raw, because they would
// change how the rest of the line reads or hide themselves: the C1
// controls, the bidirectional controls, the line and paragraph separators
// and U+FEFF. Each shows as its bytes in '[XX]' form.
#pragma once

namespace lw {

constexpr bool ShownAsBytes(char32_t code) {
  if (code < 0x2000) return (code >= 0x80 && code <= 0x9F) || code == 0x061C;
  if (code < 0x2070) {
    return code == 0x200E || code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
  }
  return code == 0xFEFF;
}

}  // namespace lw
