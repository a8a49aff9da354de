#include <algorithm>
#include <cstdio>

#include "listing/formatter.h"
#include "listing/print_job.h"
#include "listing/source_reader.h"

namespace lw {
namespace {

constexpr int kBytesPerLine = 16;
constexpr char kHexDigits[] = "0123456789ABCDEF";

char CharacterForm(int byte) {
  int c = byte & 0x7F;
  return c >= 32 && c <= 126 ? static_cast<char>(c) : '.';
}

}  // namespace

void HexDumpLine(PrintJob& job, std::int64_t address) {
  std::int64_t wanted =
      std::min<std::int64_t>(job.attributes.end_address - address + 1, kBytesPerLine);
  int bytes[kBytesPerLine];
  int n = 0;
  while (n < wanted) {
    ++job.bytes_done;
    int c = NextSourceByte();
    if (c < 0) break;
    bytes[n++] = c;
  }
  char field[24];
  std::snprintf(field, sizeof field, "%06llX: ", static_cast<unsigned long long>(address));
  PutString(job, field);
  for (int i = 0; i < n; ++i) {
    const char group[] = {kHexDigits[bytes[i] >> 4], kHexDigits[bytes[i] & 15], ' '};
    PutString(job, std::string_view(group, 3));
  }
  for (int i = n; i < kBytesPerLine; ++i) PutString(job, "   ");
  PutString(job, "|");
  for (int i = 0; i < n; ++i) PutChar(job, CharacterForm(bytes[i]));
  for (int i = n; i < kBytesPerLine; ++i) PutChar(job, ' ');
  PutChar(job, '|');
  PutChar(job, 0);
}

}  // namespace lw
