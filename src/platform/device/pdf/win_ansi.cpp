/*
 * Converts between WinAnsi codes and characters and writes the same mapping as CMap text. All of
 * it rests on one table for 0x80 to 0x9F; the other codes that draw have the number of their
 * character, so a changed table entry changes both directions and the CMap together.
 */
#include "platform/device/pdf/win_ansi.h"

#include <cstdio>

namespace lw::device {
namespace {

// 0x80 to 0x9F; 0 where code page 1252 has no character.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string MakeCMap() {
  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n"
      "12 dict begin\n"
      "begincmap\n"
      "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
      "/CMapName /Listwright-WinAnsi-UCS def\n"
      "/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
      "2 beginbfrange\n<20> <7E> <0020>\n<A0> <FF> <00A0>\nendbfrange\n";
  // The count has to stand before the entries, so the table is read twice; its five zeros leave
  // 27.
  int count = 0;
  for (char32_t c : kHighControls) count += c != 0;
  cmap += std::to_string(count) + " beginbfchar\n";
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == 0) continue;
    char line[32];
    std::snprintf(line, sizeof line, "<%02X> <%04X>\n", 0x80 + i,
                  static_cast<unsigned>(kHighControls[i]));
    cmap += line;
  }
  cmap +=
      "endbfchar\n"
      "endcmap\n"
      "CMapName currentdict /CMap defineresource pop\n"
      "end\n"
      "end\n";
  return cmap;
}

}  // namespace

char32_t WinAnsiCharacter(unsigned char code) {
  if (code < 0x20 || code == 0x7F) return 0;
  if (code >= 0x80 && code < 0xA0) return kHighControls[code - 0x80];
  return code;
}

unsigned char WinAnsiCode(char32_t c) {
  if (c <= 0xFF) {
    // The way back must give the same character: U+0085 is refused because code 0x85 draws U+2026.
    return WinAnsiCharacter(static_cast<unsigned char>(c)) == c ? static_cast<unsigned char>(c) : 0;
  }
  // The characters of 0x80 to 0x9F lie between U+0152 and U+2122.
  if (c > 0x2122) return 0;
  for (int i = 0; i < 32; ++i) {
    // An empty entry cannot match, since c is above 0xFF here.
    if (kHighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return 0;
}

const std::string& WinAnsiToUnicodeCMap() {
  // Built at the first call and kept, so the reference stays valid.
  static const std::string cmap = MakeCMap();
  return cmap;
}

}  // namespace lw::device
