// The text listing and hex dump formatters: bytes of the file into output
// lines, handed to the page layout.
#pragma once

#include <cstdint>
#include <string_view>

namespace lw {

struct PrintJob;

// Lists the file from the reader's position to its end or its end line.
void ListTextFile(PrintJob& job);
// Reads one byte and formats it; 1 to go on, 0 when the listing has ended.
int FormatNextByte(PrintJob& job);
// Places a run of plain characters (32 to 126) straight from the reader's
// buffer, at most `limit` bytes, exactly as FormatNextByte would place them
// one by one (starting the output line when none is in progress); never
// where a wrap is due. Gives the bytes taken, 0 when FormatNextByte must
// go on.
std::int64_t PlaceTextRun(PrintJob& job, std::int64_t limit);
// Places the visible form of a byte that is not printed as itself.
void ShowControlChar(PrintJob& job, int c);
// Places one character; 0 ends the line.
void PutChar(PrintJob& job, int c);
// Places a text, kept whole on one line when lines are wrapped: when it
// does not fit, the byte it came from is put back and the line wraps.
void PutString(PrintJob& job, std::string_view text);
// Starts an output line (page, prefix, progress).
void BeginOutputLine(PrintJob& job);
// Acts on a form feed byte of a text listing.
void FormFeed(PrintJob& job);

// Reads up to 16 bytes from the reader, which stands at `address`, and
// emits their hex dump line.
void HexDumpLine(PrintJob& job, std::int64_t address);

}  // namespace lw
