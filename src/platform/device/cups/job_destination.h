// Where the CUPS driver's PDF documents go: one CUPS job per document. The
// queue is looked up when the document begins and asked after at page
// ends; the document is written into an unnamed temporary file as it
// grows. Only when it ends is the job created and sent the file at once,
// and asked after once more; so an abandoned document, or a program killed
// mid-document, leaves no job on the server. Each failure gives the job's
// reason, or names the temporary folder and what went wrong there.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/device/cups/cups_job.h"
#include "platform/device/job_options.h"
#include "platform/device/pdf/document_file.h"
#include "platform/device/pdf/pdf_destination.h"

namespace lw::device::cups {

class JobDestination final : public PdfDestination {
 public:
  // Each job carries the user's lpoptions for the queue, with `job`'s
  // options in their place where it gives them.
  explicit JobDestination(std::string queue, JobOptions job = {})
      : queue_(std::move(queue)), job_options_(std::move(job)) {}

  // Looks up the queue for a job titled with the document name, and makes
  // the temporary file; false when the queue refuses jobs or cannot be
  // reached, or no temporary file can be made.
  bool Begin(std::string_view document_name, std::string_view title) override;
  // Appends to the temporary file.
  bool Write(std::span<const std::uint8_t> bytes) override;
  // A page end needs a queue that takes jobs and room for the temporary
  // file: false once the queue refuses jobs or is gone, the server has
  // stopped answering, or the disk is full.
  bool Reserve(std::uint64_t bytes) override;
  // Creates the job and sends it the document from the temporary file;
  // false when the queue refuses the job, the server did not take it all
  // (the job is then cancelled) or the job was cancelled or aborted there
  // meanwhile.
  bool Finish() override;
  void Abandon() override;

  // The job of the document finished last; 0 when none was created.
  int job_id() const { return job_.job_id(); }
  // "queue NAME (job N)".
  std::string delivered_to() const override {
    return "queue " + queue_ + " (job " + std::to_string(job_id()) + ")";
  }

 private:
  // Drops the document with the reason of the job or of the system error
  // `error_number` in the temporary folder (0: the job's): false, for
  // returning.
  bool Fail(int error_number);

  std::string queue_;
  JobOptions job_options_;
  std::string folder_;  // where the temporary file is
  CupsJob job_;
  DocumentFile file_;
};

}  // namespace lw::device::cups
