#include "platform/device/text/text_output.h"

#include <unistd.h>

#include <cerrno>
#include <ostream>

#include "platform/device/system_error_reason.h"
#include "platform/device/text/text_file_output.h"

namespace lw::device {
namespace {

// Standard output: each page is written as it ends; nothing can be taken
// back.
class StandardOutput final : public TextOutput {
 public:
  bool Begin() override { return true; }
  bool Write(std::string_view text) override {
    return WriteAll(STDOUT_FILENO, text) || Fail(errno);
  }
  bool Finish() override { return true; }
  void Abandon() override {}
};

// A test's stream: the document is held and handed over whole when it
// ends, so that a test sees finished documents only.
class HeldStreamOutput final : public TextOutput {
 public:
  explicit HeldStreamOutput(std::ostream& stream) : stream_(stream) {}
  bool Begin() override {
    document_.clear();
    return true;
  }
  bool Write(std::string_view text) override {
    document_ += text;
    return true;
  }
  bool Finish() override {
    stream_ << document_;
    document_.clear();
    return stream_.good() || Fail(EIO);
  }
  void Abandon() override { document_.clear(); }

 private:
  std::ostream& stream_;
  std::string document_;
};

}  // namespace

bool TextOutput::Fail(int error_number) {
  reason_ = SystemErrorReason(error_number);
  return false;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::unique_ptr<TextOutput> MakeTextOutput(std::ostream* stream, const std::string& path) {
  if (stream) return std::make_unique<HeldStreamOutput>(*stream);
  if (path.empty() || path == "-") return std::make_unique<StandardOutput>();
  return std::make_unique<TextFileOutput>(path);
}

}  // namespace lw::device
