// One CUPS job per document. Its queue is looked up when the document
// starts, so that a queue that refuses jobs is known at once, and asked
// after while the pages are made; the job itself is created only when the
// document is complete and sent its PDF at once, so that a program that
// dies mid-document leaves nothing on the server. A job that was created
// is asked after once more when sent (it can be cancelled or aborted on
// the server meanwhile) and cancelled when it is abandoned.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/device/cups/cups_queue.h"
#include "platform/device/job_options.h"

namespace lw::device::cups {

// How often a job is asked after at page ends: a round trip per page
// would cost more than making the page.
inline constexpr std::chrono::milliseconds kJobCheckInterval{1000};
// How long a cancel that follows a server which stopped answering waits
// for its reply; the request itself has reached the server's socket.
inline constexpr double kCancelReplyTimeoutSeconds = 1.0;

class CupsJob {
 public:
  CupsJob() = default;
  // A job that was created and neither sent nor cancelled is cancelled.
  ~CupsJob();
  CupsJob(CupsJob&& other) noexcept { *this = std::move(other); }
  CupsJob& operator=(CupsJob&& other) noexcept;
  CupsJob(const CupsJob&) = delete;
  CupsJob& operator=(const CupsJob&) = delete;

  // Looks up `queue` for a job titled `title` that carries every option of
  // the user's lpoptions for the queue (copies, number-up, sides, media,
  // ...), `job`'s options in their place where it gives them; 0 when there
  // is no server, no such queue, or the queue refuses jobs.
  int Open(const std::string& queue, const std::string& title, const JobOptions& job = {});
  // Creates the job on the queue opened; 0 when the queue refuses it.
  int Create();
  // Both at once.
  int Create(const std::string& queue, const std::string& title);

  // At a page end: 1 while the job lives on the server, or before it is
  // created, while its queue takes jobs; 0 once the job has been cancelled
  // or aborted there, the queue refuses jobs or is gone, or the server has
  // stopped answering. The server is asked at most once per
  // kJobCheckInterval.
  int CheckJob();

  // Sends `pdf` as the job's document and closes the job; 1 when the server
  // has taken it all.
  int Send(std::span<const std::uint8_t> pdf);
  // The same with the document in the file open at `fd`, from its start to
  // `size` bytes, read a block at a time.
  int SendFile(int fd, std::uint64_t size);

  // Asks after the job once more, whenever it was asked last: 1 unless it has
  // been cancelled or aborted, or the server does not answer.
  int ConfirmJob();

  // Cancels the job, so that nothing of it is printed; 1 when it is gone
  // (or there was none). After the server stopped answering the request is
  // sent on a connection of its own, so that a server that has only stalled
  // still cancels the job when it resumes, and no job is left behind.
  int Cancel();

  int job_id() const { return job_id_; }

  // Why the last step failed, in a few words ("refused by the queue").
  const std::string& failure_reason() const { return failure_reason_; }

 private:
  // The steps of sending the document: start it (with the reason when the
  // job cannot take it), write its bytes, and finish it, whether all was
  // written (`written`) or not.
  bool BeginSending();
  bool StartDocument();
  bool WriteData(const char* data, std::size_t size);
  int FinishDocument(bool written);
  // Asks the server for the job's state, or for the queue's before the job
  // is created; gives 0 with the reason.
  int AskJobState();
  int AskQueueState();
  int Fail(const char* reason);
  void FreeOptions();

  CupsQueue queue_;
  std::string title_;
  int job_id_ = 0;
  int num_options_ = 0;
  cups_option_t* options_ = nullptr;
  bool opened_ = false;           // the queue opened, the job not yet created
  bool pending_ = false;          // created, not yet sent or cancelled
  bool connection_lost_ = false;  // an exchange on the job's connection failed
  std::chrono::steady_clock::time_point last_asked_;
  std::string failure_reason_;
};

}  // namespace lw::device::cups
