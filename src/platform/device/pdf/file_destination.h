// The destination of a PDF written to one named file ("-": standard
// output), whatever the document is called. A file is written under a
// temporary name beside it and renamed over it when the document is done,
// so a failed print leaves the old file as it was; standard output gets
// the bytes as they come.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/pdf/document_file.h"
#include "platform/device/pdf/pdf_destination.h"

namespace lw::device {

class FileDestination final : public PdfDestination {
 public:
  explicit FileDestination(std::string path);
  ~FileDestination() override;
  FileDestination(const FileDestination&) = delete;
  FileDestination& operator=(const FileDestination&) = delete;

  bool Begin(std::string_view document_name, std::string_view title) override;
  bool Write(std::span<const std::uint8_t> bytes) override;
  bool Reserve(std::uint64_t bytes) override;
  bool Finish() override;
  void Abandon() override;
  std::string delivered_to() const override {
    return to_stdout() ? std::string("standard output") : path_;
  }

 private:
  bool to_stdout() const { return path_ == "-"; }
  // Drops the document and records why: false, for returning.
  bool Fail(int error_number);

  std::string path_;
  std::string temp_path_;
  DocumentFile file_;
};

}  // namespace lw::device
