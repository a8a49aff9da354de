// The file a PDF document is written into while it grows: appended to page
// by page, room on disk reserved ahead of it in steps, cut to what was
// written when it is complete (its folder syncs it later). Each step gives
// 0 or the error number of what failed.
#pragma once

#include <cstdint>
#include <span>

namespace lw::device {

class DocumentFile {
 public:
  DocumentFile() = default;
  // Takes the open descriptor `fd` of an empty file.
  explicit DocumentFile(int fd) : fd_(fd) {}
  ~DocumentFile();
  DocumentFile(DocumentFile&& other) noexcept;
  DocumentFile& operator=(DocumentFile&& other) noexcept;
  DocumentFile(const DocumentFile&) = delete;
  DocumentFile& operator=(const DocumentFile&) = delete;

  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The bytes appended so far.
  std::uint64_t size() const { return size_; }

  int Append(std::span<const std::uint8_t> bytes);
  // Room for `bytes` in all, taken in steps so that a page end rarely costs
  // a call; a step that finds no room falls back to `bytes`. The first step
  // is checked against the free space and the process's file size limit;
  // past it the room is allocated, and where the file system cannot
  // allocate, its free space must hold what is missing.
  int Reserve(std::uint64_t bytes);
  // Cuts off the allocated room beyond what was appended.
  int Complete();
  int Close();

 private:
  int CheckRoom(std::uint64_t bytes) const;

  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::uint64_t reserved_ = 0;
  bool allocated_ = false;  // posix_fallocate took room past the end
};

}  // namespace lw::device
