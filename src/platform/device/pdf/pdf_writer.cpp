/*
 * Builds the file in a buffer, records where each object starts, and turns those offsets into the
 * cross-reference table at the end. Positions come from size(), which counts flushed and buffered
 * bytes together, so a flush may fall between any two objects without disturbing them. Numbers
 * come from NewObject, each object is then begun and ended, and Finish comes last. Once the
 * destination refuses bytes, ok_ stays false and nothing more is sent.
 */
#include "platform/device/pdf/pdf_writer.h"

#include "platform/device/pdf/pdf_syntax.h"

namespace lw::device {
namespace {

// The buffer goes to the destination in pieces of about this size.
constexpr std::size_t kFlushSize = 64 * 1024;

}  // namespace

// Slot 0 of offsets_ is taken at once because object 0 heads the free list, so NewObject starts at
// 1.
PdfWriter::PdfWriter(PdfDestination& destination, std::string buffer)
    : destination_(destination), buffer_(std::move(buffer)), offsets_(1, 0) {
  buffer_.clear();
  buffer_.reserve(2 * kFlushSize);
  // The binary comment tells transfer programs that the file is binary.
  buffer_ += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

int PdfWriter::NewObject() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size()) - 1;
}

void PdfWriter::BeginObject(int number) {
  // The offset must be taken before the header is appended, as it has to point at the object
  // number.
  offsets_[static_cast<std::size_t>(number)] = size();
  AppendInteger(buffer_, number);
  buffer_ += " 0 obj\n";
}

void PdfWriter::EndObject() {
  buffer_ += "\nendobj\n";
}

void PdfWriter::WriteStream(int number, std::string_view dictionary,
                            std::span<const std::uint8_t> data) {
  BeginObject(number);
  buffer_ += "<<";
  buffer_ += dictionary;
  buffer_ += "/Length ";
  // The length covers the data alone, not the line end before "endstream".
  AppendInteger(buffer_, static_cast<std::int64_t>(data.size()));
  buffer_ += ">>stream\n";
  buffer_.append(reinterpret_cast<const char*>(data.data()), data.size());
  buffer_ += "\nendstream";
  EndObject();
}

bool PdfWriter::Flush() {
  if (!ok_) return false;
  if (buffer_.empty()) return true;
  ok_ = destination_.Write(
      std::span(reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()));
  // The count moves from the buffer to flushed_, so size() is the same before and after.
  flushed_ += buffer_.size();
  buffer_.clear();
  return ok_;
}

bool PdfWriter::FlushIfFull() {
  return buffer_.size() < kFlushSize ? ok_ : Flush();
}

bool PdfWriter::Finish(int catalog, int info) {
  // Taken before the table is appended, since startxref must point at the word "xref".
  const std::uint64_t xref = size();
  buffer_ += "xref\n0 ";
  AppendInteger(buffer_, static_cast<std::int64_t>(offsets_.size()));
  buffer_ += "\n0000000000 65535 f \n";
  for (std::size_t number = 1; number < offsets_.size(); ++number) {
    // Each entry is exactly 20 bytes: a ten-digit offset first.
    char entry[] = "0000000000 00000 n \n";
    std::uint64_t offset = offsets_[number];
    // Digits fill in from the right: offset 1234 becomes "0000001234". Every number handed out
    // must have been begun by now, or its entry keeps offset 0.
    for (int digit = 9; digit >= 0 && offset > 0; --digit, offset /= 10) {
      entry[digit] = static_cast<char>('0' + offset % 10);
    }
    buffer_.append(entry, 20);
    if (!FlushIfFull()) return false;
  }
  buffer_ += "trailer\n<</Size ";
  AppendInteger(buffer_, static_cast<std::int64_t>(offsets_.size()));
  buffer_ += "/Root ";
  AppendInteger(buffer_, catalog);
  buffer_ += " 0 R/Info ";
  AppendInteger(buffer_, info);
  buffer_ += " 0 R>>\nstartxref\n";
  AppendInteger(buffer_, static_cast<std::int64_t>(xref));
  buffer_ += "\n%%EOF\n";
  return Flush();
}

}  // namespace lw::device
