// Where the CUPS driver's PDF documents go: one CUPS job per document,
// created when the document begins and watched at page ends. The document
// is written into an unnamed temporary file as it grows, sent to the job
// from that file when it ends and the job asked after once more; the job
// is cancelled when the document is abandoned. Each failure gives the
// job's reason.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/device/cups/cups_job.h"
#include "platform/device/pdf/document_file.h"
#include "platform/device/pdf/pdf_destination.h"

namespace lw::device::cups {

class JobDestination final : public PdfDestination {
 public:
  explicit JobDestination(std::string queue) : queue_(std::move(queue)) {}

  // Creates the job, titled with the document name, and the temporary file;
  // false when the queue refuses the job or cannot be reached, or no
  // temporary file can be made.
  bool Begin(std::string_view document_name) override;
  // Appends to the temporary file.
  bool Write(std::span<const std::uint8_t> bytes) override;
  // A page end needs a live job and room for the temporary file: false
  // once the job has been cancelled or aborted on the server, the server
  // has stopped answering, or the disk is full.
  bool Reserve(std::uint64_t bytes) override;
  // Sends the document from the temporary file as the job's document;
  // false when the server did not take it all (the job is then cancelled)
  // or the job was cancelled or aborted there meanwhile.
  bool Finish() override;
  void Abandon() override;

  // The job of the document begun last; 0 when there was none.
  int job_id() const { return job_.job_id(); }

 private:
  // Drops the document with the reason of the job or of the system error
  // `error_number` (0: the job's): false, for returning.
  bool Fail(int error_number);

  std::string queue_;
  CupsJob job_;
  DocumentFile file_;
};

}  // namespace lw::device::cups
