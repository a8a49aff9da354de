// The TEXT device's output to a named file. The first document is written
// to a hidden temporary beside the file and renamed over it when it ends,
// so the old file stays whole until then and an abandoned document leaves
// nothing. Later documents of the same device append to the file written
// so, and one that is abandoned is cut off again. A name that is not a
// regular file (a device, a FIFO) is written directly, never replaced.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/device/text/text_output.h"

namespace lw::device {

class TextFileOutput final : public TextOutput {
 public:
  explicit TextFileOutput(std::string path) : path_(std::move(path)) {}
  ~TextFileOutput() override;
  TextFileOutput(const TextFileOutput&) = delete;
  TextFileOutput& operator=(const TextFileOutput&) = delete;

  bool Begin() override;
  bool Write(std::string_view text) override;
  bool Finish() override;
  void Abandon() override;

  // The temporary of the document under way; empty when there is none.
  const std::string& temp_path() const { return temp_path_; }

 private:
  enum class Mode { kNone, kTemporary, kAppend, kDirect };

  bool BeginTemporary();
  void Close();

  std::string path_;
  std::string target_;  // the file the temporary replaces: path_, links followed
  std::string temp_path_;
  int fd_ = -1;
  Mode mode_ = Mode::kNone;
  bool direct_ = false;         // fd_ is the named device or FIFO itself
  bool finished_once_ = false;  // fd_ is the finished file, kept to append to
  off_t document_start_ = 0;
};

}  // namespace lw::device
