// One CUPS job per document: created when the document starts, so that a
// queue that refuses jobs is known at once; the finished PDF is sent as its
// only document when the document ends; cancelled when it is abandoned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/device/cups/cups_queue.h"

namespace lw::device::cups {

class CupsJob {
 public:
  CupsJob() = default;
  // A job that was created and neither sent nor cancelled is cancelled.
  ~CupsJob();
  CupsJob(CupsJob&& other) noexcept { *this = std::move(other); }
  CupsJob& operator=(CupsJob&& other) noexcept;
  CupsJob(const CupsJob&) = delete;
  CupsJob& operator=(const CupsJob&) = delete;

  // Creates a job titled `title` on `queue`, with the user's media and sides;
  // 0 when there is no server, no such queue, or the queue refuses the job.
  int Create(const std::string& queue, const std::string& title);

  // At a page end: 1 while the server still answers, 0 once the connection
  // to it has broken.
  int CheckConnection();

  // Sends `pdf` as the job's document and closes the job; 1 when the server
  // has taken it all.
  int Send(std::span<const std::uint8_t> pdf);

  // Cancels the job, so that nothing of it is printed; 1 when it is gone
  // (or there was none).
  int Cancel();

  int job_id() const { return job_id_; }

 private:
  // The steps of sending the document: start it, write its bytes, and
  // finish it, whether all was written (`written`) or not.
  bool StartDocument();
  bool WriteData(const char* data, std::size_t size);
  int FinishDocument(bool written);

  CupsQueue queue_;
  std::string title_;
  int job_id_ = 0;
  int num_options_ = 0;
  cups_option_t* options_ = nullptr;
  bool pending_ = false;  // created, not yet sent or cancelled
};

}  // namespace lw::device::cups
