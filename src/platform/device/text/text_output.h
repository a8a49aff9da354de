// Where the TEXT device's documents go, written as their pages end so that
// memory never grows with a document: a file, replaced through a temporary
// (text_file_output.h); standard output or a device, written directly; or,
// for tests, a stream that is handed each document whole when it ends.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace lw::device {

class TextOutput {
 public:
  virtual ~TextOutput() = default;

  // A document begins; false when it cannot be written, reason() saying why.
  virtual bool Begin() = 0;
  // Writes the next bytes of the document; false, with a reason, on failure.
  virtual bool Write(std::string_view text) = 0;
  // The document is complete; false, with a reason, when it could not be
  // delivered, and then nothing of it is left where that can be undone.
  virtual bool Finish() = 0;
  // Drops the document begun, leaving nothing of it where that can be undone
  // (what went to standard output has gone).
  virtual void Abandon() = 0;

  // Why the last step failed, in a few words.
  const std::string& reason() const { return reason_; }

 protected:
  // Fails with the reason for `error_number` (an errno value).
  bool Fail(int error_number);

 private:
  std::string reason_;
};

// Writes all of `text` to `fd`; false, errno set, when that failed.
bool WriteAll(int fd, std::string_view text);

// The output for a device: `stream` when set, else standard output for a
// `path` of "" or "-", else the file `path`.
std::unique_ptr<TextOutput> MakeTextOutput(std::ostream* stream, const std::string& path);

}  // namespace lw::device
