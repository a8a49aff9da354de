// Writes a PDF file front to back into its destination: objects are
// numbered when first asked for and written once each, wherever they fall
// in the file; their offsets are kept for the cross-reference table that
// ends the file. Bytes gather in one buffer that goes to the destination
// whenever it has grown enough.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/pdf/pdf_destination.h"

namespace lw::device {

class PdfWriter {
 public:
  // Writes the file header; the bytes gather in `buffer` (its room is
  // reused, its text dropped).
  explicit PdfWriter(PdfDestination& destination, std::string buffer = {});

  // False once the destination has refused bytes.
  bool ok() const { return ok_; }

  // A number for an object written later.
  int NewObject();
  // Starts object `number` ("n 0 obj") at the current offset; the text of
  // its value follows through out(), then EndObject().
  void BeginObject(int number);
  void EndObject();
  // The buffer the object text is written to.
  std::string& out() { return buffer_; }
  // A stream object: `dictionary` holds the keys beside /Length.
  void WriteStream(int number, std::string_view dictionary, std::span<const std::uint8_t> data);

  // Hands the buffer to the destination once it holds enough.
  bool FlushIfFull();
  // The cross-reference table and the trailer, then everything left.
  bool Finish(int catalog, int info);

  // Bytes of the file so far, whether handed over yet or not.
  std::uint64_t size() const { return flushed_ + buffer_.size(); }
  int object_count() const { return static_cast<int>(offsets_.size()) - 1; }

  // The buffer, for another writer to reuse; this one writes no more.
  std::string TakeBuffer() { return std::move(buffer_); }

 private:
  bool Flush();

  PdfDestination& destination_;
  std::string buffer_;
  std::uint64_t flushed_ = 0;
  std::vector<std::uint64_t> offsets_;  // by object number; [0] unused
  bool ok_ = true;
};

}  // namespace lw::device
