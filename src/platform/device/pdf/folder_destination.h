// The PDF driver's destination: one file per document in an output folder,
// named after the document's file ("main.c.pdf", never overwriting:
// "main.c (2).pdf"), written under a temporary name and renamed when done.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/pdf/pdf_destination.h"

namespace lw::device {

class FolderDestination final : public PdfDestination {
 public:
  // `folder` is used as given; "~" is expanded by the driver.
  explicit FolderDestination(std::string folder);
  ~FolderDestination() override;
  FolderDestination(const FolderDestination&) = delete;
  FolderDestination& operator=(const FolderDestination&) = delete;

  // Creates the folder when missing and the temporary file in it.
  bool Begin(std::string_view document_name) override;
  // Allocates the room on disk for the temporary file.
  bool Reserve(std::uint64_t bytes) override;
  // Writes the temporary file and renames it to the first free name.
  bool Finish(std::span<const std::uint8_t> pdf) override;
  void Abandon() override;

  // The file the last finished document went to.
  const std::string& finished_path() const { return finished_path_; }

 private:
  bool WriteAll(std::span<const std::uint8_t> pdf);
  bool RenameToFreeName();

  std::string folder_;
  std::string base_name_;  // the document's bare file name with ".pdf"
  std::string temp_path_;
  std::string finished_path_;
  int fd_ = -1;
  std::uint64_t reserved_ = 0;
};

// The bare file name of a document: the text after its name's last '/'
// (all of it when there is none).
std::string DocumentFileName(std::string_view document_name);

}  // namespace lw::device
