// The PDF driver's destination: one file per document in an output folder,
// named after the document's file ("main.c.pdf", never overwriting:
// "main.c (2).pdf"), written under a temporary name and renamed when done.
// A name too long for the folder is shortened to fit. The folder is held
// for the destination's life, a run of documents; what was delivered is
// made durable once, when the run ends. Each failure gives the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/pdf/document_file.h"
#include "platform/device/pdf/held_folder.h"
#include "platform/device/pdf/pdf_destination.h"

namespace lw::device {

class FolderDestination final : public PdfDestination {
 public:
  // `folder` is used as given; "~" is expanded by the driver.
  explicit FolderDestination(std::string folder);
  ~FolderDestination() override;
  FolderDestination(const FolderDestination&) = delete;
  FolderDestination& operator=(const FolderDestination&) = delete;

  // Makes the folder when missing and the temporary file in it; the file
  // is to be named after the title (DocumentFileName).
  bool Begin(std::string_view document_name, std::string_view title) override;
  // Appends to the temporary file.
  bool Write(std::span<const std::uint8_t> bytes) override;
  // Makes sure of the room on disk for the temporary file.
  bool Reserve(std::uint64_t bytes) override;
  // Completes the temporary file and renames it to the first free name.
  bool Finish() override;
  void Abandon() override;
  // Syncs the files delivered and the folder.
  bool FinishRun() override;
  // The file finished last, under the home folder as "~/...".
  std::string delivered_to() const override;

  // The file the last finished document went to.
  const std::string& finished_path() const { return finished_path_; }

 private:
  // Gives 0 or the error number of what failed.
  int RenameToFreeName();
  // Drops the document and records why: false, for returning.
  bool Fail(int error_number);

  HeldFolder folder_;
  std::string stem_;  // the document's bare file name
  std::string temp_name_;
  std::string finished_path_;
  DocumentFile file_;
};

// The bare file name of a document: the text after its name's last '/'
// (all of it when there is none).
std::string DocumentFileName(std::string_view document_name);

// `stem` + `suffix`, with `stem` shortened so that the name takes at most
// `limit` bytes (never inside a UTF-8 character). A short extension of the
// stem (".c" of "main.c") is kept: the cut is made before it.
std::string FittedFileName(std::string_view stem, std::string_view suffix, std::size_t limit);

}  // namespace lw::device
