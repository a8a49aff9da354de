#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "listing/formatter.h"
#include "listing/page_layout.h"
#include "listing/pass_abort.h"
#include "listing/print_job.h"
#include "listing/source_reader.h"

namespace lw {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

char CharacterForm(int byte) {
  int c = byte & 0x7F;
  return c >= 32 && c <= 126 ? static_cast<char>(c) : '.';
}

// Places `text` on the output line in progress, leaving out what falls
// beyond the right edge but counting it in `column`.
void PlaceCut(PrintJob& job, std::string_view text) {
  std::size_t room = static_cast<std::size_t>(job.columns - job.line_length);
  std::size_t placed = std::min(room, text.size());
  std::memcpy(job.line_buffer + job.line_bytes, text.data(), placed);
  job.line_length += static_cast<std::int32_t>(placed);
  job.line_bytes += static_cast<std::int32_t>(placed);
  job.column += static_cast<std::int32_t>(text.size());
}

}  // namespace

void HexDumpLine(PrintJob& job, std::int64_t address) {
  std::int64_t wanted = std::min<std::int64_t>(job.dump_end - address + 1, kHexBytesPerLine);
  int bytes[kHexBytesPerLine];
  int n = 0;
  while (n < wanted) {
    ++job.bytes_done;
    int c = NextSourceByte(job.reader);
    if (c < 0) break;
    bytes[n++] = c;
  }
  // The file ended before the dump did (it shrank, or a read failed): the
  // bytes it still gave are dumped, and no line without bytes follows.
  const bool cut_short = n < wanted;
  if (cut_short && n == 0) AbandonPass();
  // The whole line is built first; a hex dump line is never wrapped, only
  // cut at the right edge, as placing it character by character would.
  char line[96];
  int length =
      std::snprintf(line, sizeof line, "%06llX: ", static_cast<unsigned long long>(address));
  for (int i = 0; i < kHexBytesPerLine; ++i) {
    line[length++] = i < n ? kHexDigits[bytes[i] >> 4] : ' ';
    line[length++] = i < n ? kHexDigits[bytes[i] & 15] : ' ';
    line[length++] = ' ';
  }
  line[length++] = '|';
  for (int i = 0; i < kHexBytesPerLine; ++i) line[length++] = i < n ? CharacterForm(bytes[i]) : ' ';
  line[length++] = '|';
  PutChar(job, line[0]);
  PlaceCut(job, std::string_view(line + 1, length - 1));
  PutChar(job, 0);
  if (cut_short) AbandonPass();
}

}  // namespace lw
