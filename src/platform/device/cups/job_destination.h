// Where the CUPS driver's PDF documents go: one CUPS job per document,
// created when the document begins, watched at page ends, sent the
// finished PDF from memory and asked after once more, and cancelled when
// the document is abandoned.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/device/cups/cups_job.h"
#include "platform/device/pdf/pdf_destination.h"

namespace lw::device::cups {

class JobDestination final : public PdfDestination {
 public:
  explicit JobDestination(std::string queue) : queue_(std::move(queue)) {}

  // Creates the job, titled with the document name; false when the queue
  // refuses it or cannot be reached.
  bool Begin(std::string_view document_name) override;
  // What a page end needs here is a live job, not room on disk: false once
  // the job has been cancelled or aborted on the server or the server has
  // stopped answering.
  bool Reserve(std::uint64_t bytes) override;
  // Sends the PDF as the job's document; false when the server did not
  // take it all (the job is then cancelled) or the job was cancelled or
  // aborted there meanwhile.
  bool Finish(std::span<const std::uint8_t> pdf) override;
  void Abandon() override;

  // The job of the document begun last; 0 when there was none.
  int job_id() const { return job_.job_id(); }

 private:
  std::string queue_;
  CupsJob job_;
};

}  // namespace lw::device::cups
