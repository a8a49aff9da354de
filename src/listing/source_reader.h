// The source reader: the file being listed, read one byte at a time
// through a 4096-byte buffer, with a put-back of the last byte. The print
// run holds one reader (PrintJob::reader); every function here works on the
// reader it is given.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/source_file.h"
#include "platform/messages/message_sink.h"

namespace lw {

struct PrintJob;

inline constexpr std::size_t kSourceBufferSize = 4096;

struct SourceReader {
  std::unique_ptr<files::SourceFile> source_handle;
  std::string source_name;
  std::array<unsigned char, kSourceBufferSize> source_buffer{};
  std::int32_t buffer_remaining = 0;
  std::int32_t buffer_next = 0;  // index into source_buffer
  std::int64_t source_position = 0;
  std::int16_t put_back = 0;
  std::time_t source_updated = 0;
  std::int16_t read_failed = 0;     // a read or seek failed since the file was opened
  std::int16_t shrank = 0;          // it ended before the size it had when it was opened
  std::int16_t read_reported = 0;   // message 0 or 45 has been shown for the file
  std::int64_t reported_size = 0;   // the size the system gave when it was opened
  files::OpenFailure open_failure;  // why the last file could not be opened
  files::SourceOpener opener = files::OpenRegularFile;  // how files are opened
  MessageSink* sink = nullptr;                          // where its failures are reported
};

// The size of the file, or -1 when it cannot be opened or measured (a
// message has then been shown). A file whose size the system gives as 0
// (files under /proc and /sys) is measured by reading it through.
// Message 1 carries the reason the file could not be opened, which a
// terminal shows beside it.
std::int64_t OpenSource(SourceReader& reader, const std::string& path);
void CloseSource(SourceReader& reader);

// The next byte, 0 to 255, or -1 at the end of the file (or after a read
// error, which has been reported).
int NextSourceByte(SourceReader& reader);
// Undoes the last NextSourceByte that gave a byte.
void PutBackSourceByte(SourceReader& reader);
// 1 when the last operation on the reader was a put-back.
int ByteWasPutBack(const SourceReader& reader);

// The bytes already buffered behind the reader's position (possibly none),
// and taking `count` of them as NextSourceByte would: for formatting runs
// of plain characters at once.
std::span<const unsigned char> BufferedSourceBytes(SourceReader& reader);
void SkipSourceBytes(SourceReader& reader, std::int32_t count);
// The bytes buffered behind the reader's position, at least `count` (at
// most the buffer's size less one) of them when the file holds that many more: a buffer that holds
// fewer is topped up behind them, so that a character cut by the buffer's
// end is seen whole. A put-back stays possible.
std::span<const unsigned char> LookAheadSourceBytes(SourceReader& reader, std::int32_t count);

// The bytes of the line that begins at the reader's position, up to its
// line feed (left out) or the end of the file, at most `most` of them,
// without taking them: from the buffer, which is topped up when the line
// runs past its end, or, for a line longer than the buffer holds, copied
// into `spill` with the file read ahead and the reader left where it was.
std::string_view PeekSourceLine(SourceReader& reader, std::size_t most, std::string& spill);
// Takes the bytes up to and including the next line feed (or to the end of
// the file).
void SkipSourceLine(SourceReader& reader);

// 1 when the reader now stands at `offset`; 0 after message 40.
int SeekSource(SourceReader& reader, std::int64_t offset);
// 1 when the reader now stands at the start of line `line` (from 1; lines
// end at a line feed, CR LF or LF alone); 0 when the file ends first, also
// when it ends with the line end of the line before.
int SkipToLine(SourceReader& reader, std::int32_t line);

// File offset of the byte NextSourceByte gives next.
std::int64_t SourcePosition(const SourceReader& reader);
// Last-modification time of the open file.
std::time_t SourceUpdated(const SourceReader& reader);
// 1 when a read or a seek of the open file failed (and that was reported):
// what was listed of it stops short of its end.
int SourceReadFailed(const SourceReader& reader);
// 1 when the open file ended before the size it had when it was opened (and
// that was reported): it was listed to where it now ends.
int SourceShrank(const SourceReader& reader);

// Checks the range of job.attributes against job.file_size and positions
// job.reader at its start; 1 to list the file, 0 to skip it (reported).
int ApplyRange(PrintJob& job);

}  // namespace lw
