// Where a PDF document goes while it is written: a file in a folder (the
// PDF driver), a print job (the CUPS driver). The PDF device context writes
// the document front to back as its pages end; the destination keeps the
// bytes, delivers the whole when the document ends, or drops it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace lw::device {

class PdfDestination {
 public:
  virtual ~PdfDestination() = default;

  // A document of that name begins, known to the user by `title` (what a
  // file of its own is named after); false when it cannot be delivered.
  virtual bool Begin(std::string_view document_name, std::string_view title) = 0;
  // The next bytes of the document; false when they could not be kept.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  // A page has ended and the finished document will take at most about
  // `bytes`; false when there is no room for it (the disk is full).
  virtual bool Reserve(std::uint64_t bytes) = 0;
  // Delivers the document written; false when that failed, and then
  // nothing of it is left behind.
  virtual bool Finish() = 0;
  // Drops the document begun, leaving nothing of it behind.
  virtual void Abandon() = 0;
  // The run of documents is over: what was delivered is made durable.
  // False when that failed.
  virtual bool FinishRun() { return true; }
  // Where the last document delivered went, as the user is told; empty
  // when unknown.
  virtual std::string delivered_to() const { return {}; }

  // Why the last step failed, in a few words ("file too large"); empty
  // when unknown.
  const std::string& failure_reason() const { return failure_reason_; }

 protected:
  void set_failure_reason(std::string reason) { failure_reason_ = std::move(reason); }

 private:
  std::string failure_reason_;
};

}  // namespace lw::device
