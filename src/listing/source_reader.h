// The source reader: the file being listed, read one byte at a time
// through a 4096-byte buffer, with a put-back of the last byte. There is
// one reader (module state), on the one thread of the program.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>

namespace lw {

struct PrintJob;

// The size of the file, or -1 when it cannot be opened or measured (a
// message has then been shown). A file whose size the system gives as 0
// (files under /proc and /sys) is measured by reading it through.
// Message 1 carries the reason the file could not be opened, which a
// terminal shows beside it.
std::int64_t OpenSource(const std::string& path);
void CloseSource();

// The next byte, 0 to 255, or -1 at the end of the file (or after a read
// error, which has been reported).
int NextSourceByte();
// Undoes the last NextSourceByte that gave a byte.
void PutBackSourceByte();
// 1 when the last operation on the reader was a put-back.
int ByteWasPutBack();

// The bytes already buffered behind the reader's position (possibly none),
// and taking `count` of them as NextSourceByte would: for formatting runs
// of plain characters at once.
std::span<const unsigned char> BufferedSourceBytes();
void SkipSourceBytes(std::int32_t count);

// 1 when the reader now stands at `offset`; 0 after message 40.
int SeekSource(std::int64_t offset);
// 1 when the reader now stands at the start of line `line` (from 1; lines
// end at a line feed, CR LF or LF alone); 0 when the file ends first, also
// when it ends with the line end of the line before.
int SkipToLine(std::int32_t line);

// File offset of the byte NextSourceByte gives next.
std::int64_t SourcePosition();
// Last-modification time of the open file.
std::time_t SourceUpdated();
// 1 when a read or a seek of the open file failed, or it ended before the
// size it had when it was opened (and that was reported): what was listed
// of it stops short of its end.
int SourceReadFailed();

// Checks the range of job.attributes against job.file_size and positions
// the reader at its start; 1 to list the file, 0 to skip it (reported).
int ApplyRange(PrintJob& job);

}  // namespace lw
