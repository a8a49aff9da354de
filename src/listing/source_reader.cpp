#include "listing/source_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "common/report_message.h"
#include "listing/print_job.h"
#include "platform/device/system_error_reason.h"
#include "platform/resources/string_table.h"

namespace lw {
namespace {

// The reason a file could not be opened, in words; none when not known.
std::string FailureText(const files::OpenFailure& failure) {
  using enum files::OpenFailureReason;
  switch (failure.reason) {
    case kNone:
      return {};
    case kNoSuchFile:
      return LoadString(kMsgReasonNoSuchFile).value_or("");
    case kPermissionDenied:
      return LoadString(kMsgReasonPermissionDenied).value_or("");
    case kDirectory:
      return LoadString(kMsgReasonDirectory).value_or("");
    case kNotRegularFile:
      return LoadString(kMsgReasonNotRegularFile).value_or("");
    case kHeldForWriting:
      return LoadString(kMsgReasonHeldForWriting).value_or("");
    case kSystemError:
      break;
  }
  return device::SystemErrorReason(failure.system_error);
}

// Message 0, once per file: what is listed of it stops short of its end.
void ReportReadFailure(SourceReader& reader) {
  reader.read_failed = 1;
  if (reader.read_reported) return;
  reader.read_reported = 1;
  ReportMessage(*reader.sink, nullptr, kMsgErrorReadingFile, nullptr,
                TaskModal(MessageIcon::kWarning), NameArg{reader.source_name});
}

// Message 45, once per file: the file ended before the size it had when it
// was opened, so the listing ends where the file now ends.
void ReportShrank(SourceReader& reader) {
  reader.shrank = 1;
  if (reader.read_reported) return;
  reader.read_reported = 1;
  ReportMessage(*reader.sink, nullptr, kMsgFileShrank, nullptr, TaskModal(MessageIcon::kWarning),
                NameArg{reader.source_name});
}

void RefillSource(SourceReader& reader) {
  std::int64_t count = reader.source_handle ? reader.source_handle->Read(reader.source_buffer) : 0;
  if (count < 0) {
    ReportReadFailure(reader);
    reader.buffer_remaining = 0;
    return;
  }
  // The end of a file before the size it had when it was opened: it shrank
  // under the reader, and what it still holds has been listed.
  if (count == 0 && reader.source_position < reader.reported_size) ReportShrank(reader);
  reader.buffer_remaining = static_cast<std::int32_t>(count);
  reader.buffer_next = 0;
}

// The size of a file that the system gives as 0, as it does for files
// under /proc and /sys whatever they hold: the bytes it can be read for.
// -1 after message 0 when a read fails (or 40 when the way back fails).
std::int64_t MeasuredSize(SourceReader& reader) {
  std::int64_t size = 0;
  for (;;) {
    std::int64_t count = reader.source_handle->Read(reader.source_buffer);
    if (count < 0) {
      ReportReadFailure(reader);
      return -1;
    }
    if (count == 0) break;
    size += count;
  }
  return SeekSource(reader, 0) ? size : -1;
}

// 1 when a byte follows the reader's position, 0 at the end of the file;
// the byte is buffered, not taken.
int ByteFollows(SourceReader& reader) {
  if (reader.buffer_remaining == 0) RefillSource(reader);
  return reader.buffer_remaining > 0 ? 1 : 0;
}

}  // namespace

std::int64_t OpenSource(SourceReader& reader, const std::string& path) {
  reader.source_name = path;
  reader.open_failure = {};
  reader.source_handle = reader.opener(path, reader.open_failure);
  if (!reader.source_handle) {
    ReportMessageWithReason(*reader.sink, FailureText(reader.open_failure), nullptr, kMsgCannotOpen,
                            nullptr, TaskModal(MessageIcon::kWarning), NameArg{reader.source_name});
    return -1;
  }
  std::int64_t size = 0;
  std::time_t modified = 0;
  if (!reader.source_handle->Status(size, modified)) {
    ReportMessage(*reader.sink, nullptr, kMsgNoFileStatus, nullptr, TaskModal(MessageIcon::kError),
                  NameArg{reader.source_name});
    reader.source_handle.reset();
    return -1;
  }
  reader.buffer_remaining = 0;
  reader.buffer_next = 0;
  reader.source_position = 0;
  reader.put_back = 0;
  reader.source_updated = modified;
  reader.read_failed = 0;
  reader.shrank = 0;
  reader.read_reported = 0;
  reader.reported_size = size;
  if (size == 0) size = MeasuredSize(reader);
  if (size < 0) reader.source_handle.reset();
  return size;
}

void CloseSource(SourceReader& reader) {
  reader.source_handle.reset();
}

int NextSourceByte(SourceReader& reader) {
  reader.put_back = 0;
  if (reader.buffer_remaining == 0) {
    RefillSource(reader);
    if (reader.buffer_remaining == 0) return -1;
  }
  --reader.buffer_remaining;
  ++reader.source_position;
  return reader.source_buffer[reader.buffer_next++];
}

void PutBackSourceByte(SourceReader& reader) {
  --reader.buffer_next;
  ++reader.buffer_remaining;
  --reader.source_position;
  reader.put_back = 1;
}

std::span<const unsigned char> BufferedSourceBytes(SourceReader& reader) {
  return std::span<const unsigned char>(reader.source_buffer.data() + reader.buffer_next,
                                        reader.buffer_remaining);
}

std::span<const unsigned char> LookAheadSourceBytes(SourceReader& reader, std::int32_t count) {
  if (reader.buffer_remaining < count && reader.source_handle) {
    // Keep the byte before the position, which a put-back gives again.
    const std::int32_t keep_from = reader.buffer_next > 0 ? reader.buffer_next - 1 : 0;
    const std::int32_t kept = reader.buffer_next + reader.buffer_remaining - keep_from;
    std::memmove(reader.source_buffer.data(), reader.source_buffer.data() + keep_from,
                 static_cast<std::size_t>(kept));
    reader.buffer_next -= keep_from;
    std::int32_t filled = kept;
    const std::int32_t size = static_cast<std::int32_t>(reader.source_buffer.size());
    while (reader.buffer_remaining < count) {
      const std::int64_t got = reader.source_handle->Read(
          std::span<unsigned char>(reader.source_buffer.data() + filled, size - filled));
      const std::int64_t held = reader.source_position + reader.buffer_remaining;
      if (got < 0) {
        ReportReadFailure(reader);
        break;
      }
      if (got == 0) {
        if (held < reader.reported_size) ReportShrank(reader);
        break;
      }
      filled += static_cast<std::int32_t>(got);
      reader.buffer_remaining += static_cast<std::int32_t>(got);
    }
  }
  return BufferedSourceBytes(reader);
}

namespace {

// The length of the line at the front of `bytes`, or none when no line feed
// ends it there.
std::optional<std::size_t> LineIn(std::span<const unsigned char> bytes) {
  const void* end = std::memchr(bytes.data(), '\n', bytes.size());
  if (!end) return std::nullopt;
  return static_cast<std::size_t>(static_cast<const unsigned char*>(end) - bytes.data());
}

std::string_view AsText(std::span<const unsigned char> bytes, std::size_t length) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), length);
}

}  // namespace

std::string_view PeekSourceLine(SourceReader& reader, std::size_t most, std::string& spill) {
  std::span<const unsigned char> bytes = BufferedSourceBytes(reader);
  std::optional<std::size_t> line = LineIn(bytes.first(std::min(most, bytes.size())));
  if (!line && bytes.size() < most && bytes.size() < kSourceBufferSize - 1) {
    // Room is kept for the byte before the position, which a put-back needs.
    bytes = LookAheadSourceBytes(reader, static_cast<std::int32_t>(kSourceBufferSize - 1));
    line = LineIn(bytes.first(std::min(most, bytes.size())));
  }
  if (line) return AsText(bytes, *line);
  // The file ends inside the buffer, or the line is cut at `most`.
  if (bytes.size() >= most || bytes.size() < kSourceBufferSize - 1 || !reader.source_handle) {
    return AsText(bytes, std::min(most, bytes.size()));
  }
  // A line longer than the buffer: the rest is read ahead into `spill`, and
  // the file goes back to where the buffer ends.
  spill.assign(AsText(bytes, bytes.size()));
  const std::int64_t resume = reader.source_position + reader.buffer_remaining;
  std::array<unsigned char, kSourceBufferSize> chunk;
  while (spill.size() < most) {
    const std::int64_t got = reader.source_handle->Read(chunk);
    if (got <= 0) break;
    const std::span<const unsigned char> read(chunk.data(), static_cast<std::size_t>(got));
    const std::optional<std::size_t> end = LineIn(read);
    spill.append(AsText(read, end.value_or(read.size())));
    if (end) break;
  }
  if (spill.size() > most) spill.resize(most);
  if (reader.source_handle->Seek(resume) != resume) {
    // The reader cannot go on where it stood: what is listed stops here.
    ReportReadFailure(reader);
    reader.source_handle.reset();
  }
  return spill;
}

void SkipSourceLine(SourceReader& reader) {
  for (;;) {
    const std::span<const unsigned char> bytes = BufferedSourceBytes(reader);
    if (std::optional<std::size_t> line = LineIn(bytes)) {
      SkipSourceBytes(reader, static_cast<std::int32_t>(*line + 1));
      return;
    }
    SkipSourceBytes(reader, static_cast<std::int32_t>(bytes.size()));
    const int c = NextSourceByte(reader);
    if (c == -1 || c == '\n') return;
  }
}

void SkipSourceBytes(SourceReader& reader, std::int32_t count) {
  reader.put_back = 0;
  reader.buffer_next += count;
  reader.buffer_remaining -= count;
  reader.source_position += count;
}

int SourceReadFailed(const SourceReader& reader) {
  return reader.read_failed;
}

int SourceShrank(const SourceReader& reader) {
  return reader.shrank;
}

int ByteWasPutBack(const SourceReader& reader) {
  return reader.put_back;
}

int SeekSource(SourceReader& reader, std::int64_t offset) {
  std::int64_t position = reader.source_handle ? reader.source_handle->Seek(offset) : -1;
  if (position != offset) {
    reader.read_failed = 1;
    ReportMessage(*reader.sink, nullptr, kMsgSeekFailed, nullptr, TaskModal(MessageIcon::kError),
                  offset);
    return 0;
  }
  reader.buffer_remaining = 0;
  reader.source_position = offset;
  reader.put_back = 0;  // the dropped buffer held the byte put back
  return 1;
}

int SkipToLine(SourceReader& reader, std::int32_t line) {
  SeekSource(reader, 0);
  std::int32_t n = 1;
  for (;;) {
    // A line is in the file when a byte of it is: past the line end of the
    // last line no line begins.
    if (n == line) return ByteFollows(reader);
    int c = NextSourceByte(reader);
    if (c == -1) return 0;
    // Every line feed ends a line, with carriage returns before it or none.
    if (c == 10) ++n;
  }
}

std::int64_t SourcePosition(const SourceReader& reader) {
  return reader.source_position;
}

std::time_t SourceUpdated(const SourceReader& reader) {
  return reader.source_updated;
}

int ApplyRange(PrintJob& job) {
  const ListingAttributes& a = job.attributes;
  if (HasAddressRange(a)) {
    if (job.file_size > a.start_address) return SeekSource(job.reader, a.start_address);
    MessageBeep(*job.sink);
    ReportMessage(*job.sink, nullptr, kMsgStartAddressPastEnd, nullptr,
                  TaskModal(MessageIcon::kError), a.start_address);
    return 0;
  }
  if (HasLineRange(a)) {
    if (SkipToLine(job.reader, a.start_line) == 1) return 1;
    MessageBeep(*job.sink);
    ReportMessage(*job.sink, nullptr, kMsgStartLineNotInFile, nullptr,
                  TaskModal(MessageIcon::kError), a.start_line);
    return 0;
  }
  return 1;
}

}  // namespace lw
