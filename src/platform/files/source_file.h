// Opening a source file for listing: read-only, never blocking, regular
// files only. The opener can be replaced for tests (a file that fails to
// seek, or to read after some bytes).
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/scoped_override.h"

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

// Opens `path` for reading, or gives none when it cannot be opened: it does
// not exist, is not a regular file (directories, FIFOs and devices are
// refused, never waited on), or another process holds it open for writing
// where a read lease can tell.
// Goes through the opener in force (OpenRegularFile unless a test replaced it).
std::unique_ptr<SourceFile> OpenSourceFile(const std::string& path);
std::unique_ptr<SourceFile> OpenRegularFile(const std::string& path);

using SourceOpener = std::function<std::unique_ptr<SourceFile>(const std::string& path)>;

// Replaces the opener for the life of a scope (tests).
class ScopedSourceOpener {
 public:
  explicit ScopedSourceOpener(SourceOpener opener);

 private:
  ScopedOverride<SourceOpener> override_;
};

}  // namespace lw::files
