// Opening a source file for listing: read-only, never blocking, regular
// files only. Whoever opens sources holds the opener to use, which tests
// replace (a file that fails to seek, or to read after some bytes).
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace lw::files {

class SourceFile {
 public:
  virtual ~SourceFile() = default;
  // Reads up to `buffer.size()` bytes; gives the count (0 at the end of the
  // file) or -1 on a read error.
  virtual std::int64_t Read(std::span<unsigned char> buffer) = 0;
  // Moves to `offset` from the start; gives the new position, -1 on failure.
  virtual std::int64_t Seek(std::int64_t offset) = 0;
  // The file's size and last-modification time; 0 when they cannot be had.
  virtual int Status(std::int64_t& size, std::time_t& modified) = 0;
};

// Why a source could not be opened.
enum class OpenFailureReason : std::uint8_t {
  kNone,              // it was opened
  kNoSuchFile,        // nothing of that name (a link to nothing too)
  kPermissionDenied,  // no right to read it, or to search a folder on its way
  kDirectory,
  kNotRegularFile,  // a FIFO, device or socket
  kHeldForWriting,  // another process has it open for writing
  kSystemError,     // any other error of the system, in system_error
};

struct OpenFailure {
  OpenFailureReason reason = OpenFailureReason::kNone;
  int system_error = 0;  // the errno behind it, where the system gave one
};

// Opens `path` for reading, or gives none when it cannot be opened, with the
// reason in `failure`: it does not exist, is not a regular file
// (directories, FIFOs and devices are refused, never waited on), or another
// process holds it open for writing where a read lease can tell.
std::unique_ptr<SourceFile> OpenRegularFile(const std::string& path, OpenFailure& failure);

// How sources are opened: OpenRegularFile, or a test's replacement.
using SourceOpener =
    std::function<std::unique_ptr<SourceFile>(const std::string& path, OpenFailure& failure)>;

}  // namespace lw::files
