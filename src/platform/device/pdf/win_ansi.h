// WinAnsiEncoding, the encoding the PDF fonts draw bytes with: Latin-1,
// with the characters of Windows code page 1252 in 0x80 to 0x9F.
#pragma once

#include <string>

namespace lw::device {

// The character that `code` draws; 0 for a code below 0x20 or with none.
char32_t WinAnsiCharacter(unsigned char code);

// The code that draws `c`; 0 when WinAnsi has no code for it.
unsigned char WinAnsiCode(char32_t c);

// A ToUnicode CMap from every WinAnsi code to its character, so that text
// extraction gives the characters printed.
const std::string& WinAnsiToUnicodeCMap();

}  // namespace lw::device
