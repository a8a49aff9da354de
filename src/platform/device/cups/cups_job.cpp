/*
 * Carries one PDF document to a CUPS queue as a job. Open gathers the options and sets `opened_`;
 * Create trades that for `pending_` once the server has given a job number; Send or SendFile
 * clears `pending_` when the whole document is taken. While `pending_` is set, Cancel, which the
 * destructor also calls, removes the job from the server. A failing exchange may set
 * `connection_lost_`, which makes ConfirmJob give up at once and Cancel use a new connection.
 */
#include "platform/device/cups/cups_job.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/cups/cups_library.h"

namespace lw::device::cups {

namespace {

// Options of a destination that describe the queue rather than what the
// user chose for jobs (the server's attributes that libcups puts beside the
// lpoptions). The orientation is not passed on either: the pages are laid
// out turned already, and the queue would turn them once more.
bool DescribesQueue(std::string_view option) {
  return option.starts_with("printer-") || option.starts_with("marker-") ||
         option == "auth-info-required" || option == "device-uri" || option == "media-supported" ||
         option == "orientation-requested";
}

// The job's own options, in place of the user's.
int AddJobOptions(const JobOptions& job, int count, cups_option_t** options) {
  // Adding an option may move the array and change its length, so `count` and `options` are both
  // updated by each call. A name already present has its value replaced: copies=2 from the user
  // and 5 from the job leaves copies=5.
  auto add = [&](const char* name, const std::string& value) {
    count = Cups().cupsAddOption(name, value.c_str(), count, options);
  };
  if (job.copies) add("copies", std::to_string(*job.copies));
  if (job.pages_per_sheet) add("number-up", std::to_string(*job.pages_per_sheet));
  if (!job.pages.empty()) add("page-ranges", PageRangesText(job.pages));
  if (job.sides) add("sides", *job.sides);
  if (job.paper) add("media", *job.paper);
  return count;
}

// How much is handed to the server at a time.
constexpr std::size_t kBlockSize = 64 * 1024;

// Why a job failed, for the command line.
constexpr const char* kServerUnreachable = "the print server cannot be reached";
constexpr const char* kNoSuchQueue = "no such queue on the print server";
constexpr const char* kRefused = "refused by the queue";
constexpr const char* kServerSilent = "the print server stopped answering";
constexpr const char* kJobCancelled = "the job was cancelled on the print server";
constexpr const char* kJobAborted = "the job was aborted by the print server";
constexpr const char* kJobGone = "the job is gone from the print server";
constexpr const char* kNotTaken = "the print server did not take the document";

bool Succeeded(ipp_status_t status) {
  // The success statuses are the lowest numbers, up to the one for conflicting attributes, so a
  // job counts as accepted even when the server ignored or replaced some options.
  return status <= IPP_STATUS_OK_CONFLICTING;
}

// Statuses that libcups gives when no answer came at all.
bool NoAnswer(ipp_status_t status) {
  return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
}

// A request about job `job_id` of `dest`: named by its queue's URI and its
// number, else by the job's own URI.
ipp_t* JobRequest(ipp_op_t operation, const cups_dest_t& dest, int job_id) {
  // ippNewRequest puts in the charset and language; IPP wants the target right after them, so the
  // URI is added before the user name.
  ipp_t* request = Cups().ippNewRequest(operation);
  if (const char* uri =
          Cups().cupsGetOption("printer-uri-supported", dest.num_options, dest.options)) {
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    Cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job_id);
  } else {
    char job_uri[HTTP_MAX_URI];
    Cups().httpAssembleURIf(HTTP_URI_CODING_ALL, job_uri, sizeof job_uri, "ipp", nullptr,
                            "localhost", Cups().ippPort(), "/jobs/%d", job_id);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, job_uri);
  }
  Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      Cups().cupsUser());
  return request;
}

}  // namespace

CupsJob::~CupsJob() {
  // Cancelling needs `queue_`, which is still alive here because members are destroyed after this
  // body.
  Cancel();
  FreeOptions();
}

void CupsJob::FreeOptions() {
  if (options_ != nullptr) Cups().cupsFreeOptions(num_options_, options_);
  num_options_ = 0;
  options_ = nullptr;
}

CupsJob& CupsJob::operator=(CupsJob&& other) noexcept {
  if (this != &other) {
    // The job held so far is cancelled while `queue_` is still its own; after the moves below its
    // connection would be gone.
    Cancel();
    FreeOptions();
    queue_ = std::move(other.queue_);
    title_ = std::move(other.title_);
    job_id_ = std::exchange(other.job_id_, 0);
    num_options_ = std::exchange(other.num_options_, 0);
    options_ = std::exchange(other.options_, nullptr);
    opened_ = std::exchange(other.opened_, false);
    // Clearing the other object's flag keeps its destructor from cancelling the job that has just
    // moved here.
    pending_ = std::exchange(other.pending_, false);
    connection_lost_ = std::exchange(other.connection_lost_, false);
    last_asked_ = other.last_asked_;
    failure_reason_ = std::move(other.failure_reason_);
  }
  return *this;
}

// Gives 0 so that a step can note its reason and return in one statement; in BeginSending the 0
// becomes false.
int CupsJob::Fail(const char* reason) {
  failure_reason_ = reason;
  return 0;
}

// Starts from an empty job, which cancels one still pending and drops its options and failure
// reason. The user's options go in before the job's, so that the job's win.
int CupsJob::Open(const std::string& queue, const std::string& title, const JobOptions& job) {
  *this = CupsJob();
  if (!queue_.Open(queue)) return Fail(queue_.reached_server() ? kNoSuchQueue : kServerUnreachable);
  title_ = title;
  const cups_dest_t* dest = queue_.dest();
  for (int i = 0; i < dest->num_options; ++i) {
    const cups_option_t& option = dest->options[i];
    if (DescribesQueue(option.name)) continue;
    num_options_ = Cups().cupsAddOption(option.name, option.value, num_options_, &options_);
  }
  num_options_ = AddJobOptions(job, num_options_, &options_);
  const char* accepting =
      Cups().cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  // A queue that does not report the attribute is taken to accept jobs.
  if (accepting != nullptr && std::string_view(accepting) == "false") return Fail(kRefused);
  opened_ = true;
  // The look-up counts as the first question, so CheckJob sends none in the first interval.
  last_asked_ = std::chrono::steady_clock::now();
  return 1;
}

int CupsJob::Create(const std::string& queue, const std::string& title) {
  return Open(queue, title) == 1 ? Create() : 0;
}

int CupsJob::Create() {
  if (!opened_) return 0;
  // Cleared before the attempt, so that one Open leads to one job at most; a further Create gives
  // 0 until Open is called again.
  opened_ = false;
  int id = 0;
  ipp_status_t status = Cups().cupsCreateDestJob(queue_.http(), queue_.dest(), queue_.info(), &id,
                                                 title_.c_str(), num_options_, options_);
  if (!Succeeded(status) || id <= 0) {
    connection_lost_ = NoAnswer(status);
    job_id_ = id;
    // The server may have given a number although the call failed. Such a job stays pending, so
    // that Cancel still removes it.
    pending_ = id > 0;
    return Fail(connection_lost_ ? kServerSilent : kRefused);
  }
  job_id_ = id;
  pending_ = true;
  last_asked_ = std::chrono::steady_clock::now();
  return 1;
}

int CupsJob::CheckJob() {
  if (!pending_ && !opened_) return 0;
  // With page ends 300 ms apart, the ones at 300, 600 and 900 ms return here and the one at 1200
  // ms asks the server.
  if (std::chrono::steady_clock::now() - last_asked_ < kJobCheckInterval) return 1;
  return pending_ ? AskJobState() : AskQueueState();
}

int CupsJob::ConfirmJob() {
  // The number outlives a successful send, which clears only `pending_`, so a job can be confirmed
  // after its document has gone.
  if (job_id_ <= 0) return Fail(kJobGone);
  // A server known to be silent is not asked again, which would cost another time-out.
  if (connection_lost_) return Fail(kServerSilent);
  return AskJobState();
}

int CupsJob::AskJobState() {
  last_asked_ = std::chrono::steady_clock::now();
  ipp_t* request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, *queue_.dest(), job_id_);
  Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "job-state");
  // cupsDoRequest frees the request, so only the response is freed here.
  ipp_t* response = Cups().cupsDoRequest(queue_.http(), request, "/");
  if (response == nullptr) {
    connection_lost_ = true;
    return Fail(kServerSilent);
  }
  const ipp_status_t status = Cups().ippGetStatusCode(response);
  ipp_attribute_t* state = Cups().ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
  // The number is copied out before the response is freed, because the attribute belongs to it;
  // afterwards the pointer only tells whether there was one.
  const int job_state = state != nullptr ? Cups().ippGetInteger(state, 0) : 0;
  Cups().ippDelete(response);
  if (!Succeeded(status) || state == nullptr) return Fail(kJobGone);
  if (job_state == IPP_JSTATE_CANCELED) return Fail(kJobCancelled);
  if (job_state == IPP_JSTATE_ABORTED) return Fail(kJobAborted);
  // Other states pass, a completed job included.
  return 1;
}

int CupsJob::AskQueueState() {
  last_asked_ = std::chrono::steady_clock::now();
  ipp_t* request = Cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const cups_dest_t& dest = *queue_.dest();
  const char* uri = Cups().cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
  // Declared outside the branch because `uri` may point into it until the request has been built.
  char queue_uri[HTTP_MAX_URI];
  if (uri == nullptr) {
    Cups().httpAssembleURIf(HTTP_URI_CODING_ALL, queue_uri, sizeof queue_uri, "ipp", nullptr,
                            "localhost", Cups().ippPort(), "/printers/%s", dest.name);
    uri = queue_uri;
  }
  Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-is-accepting-jobs");
  ipp_t* response = Cups().cupsDoRequest(queue_.http(), request, "/");
  if (response == nullptr) {
    connection_lost_ = true;
    opened_ = false;
    return Fail(kServerSilent);
  }
  const ipp_status_t status = Cups().ippGetStatusCode(response);
  ipp_attribute_t* accepting =
      Cups().ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  // Only an explicit false is a refusal; a missing attribute is not.
  const bool refuses = accepting != nullptr && !Cups().ippGetBoolean(accepting, 0);
  Cups().ippDelete(response);
  if (Succeeded(status) && !refuses) return 1;
  // With the queue closed, later calls of CheckJob and Create give 0 without asking the server.
  opened_ = false;
  return Fail(Succeeded(status) ? kRefused : kNoSuchQueue);
}

// The final argument marks this as the job's last document, which lets the server close the job
// after it. The continue status means that the server is ready for the data.
bool CupsJob::StartDocument() {
  return Cups().cupsStartDestDocument(queue_.http(), queue_.dest(), queue_.info(), job_id_,
                                      title_.c_str(), CUPS_FORMAT_PDF, num_options_, options_,
                                      1) == HTTP_STATUS_CONTINUE;
}

bool CupsJob::WriteData(const char* data, std::size_t size) {
  return Cups().cupsWriteRequestData(queue_.http(), data, size) == HTTP_STATUS_CONTINUE;
}

int CupsJob::FinishDocument(bool written) {
  // The request is finished whatever happened, so that the connection is
  // usable again; a short document is then cancelled rather than printed.
  ipp_status_t status = Cups().cupsFinishDestDocument(queue_.http(), queue_.dest(), queue_.info());
  // `pending_` stays set on this path, so that Cancel or the destructor still removes the
  // incomplete job.
  if (!written || !Succeeded(status)) {
    if (NoAnswer(status)) connection_lost_ = true;
    return Fail(connection_lost_ ? kServerSilent : kNotTaken);
  }
  pending_ = false;
  return 1;
}

bool CupsJob::BeginSending() {
  if (!pending_) return Fail(kNotTaken);
  if (!StartDocument()) {
    // The start call reports an HTTP status, so the IPP status that tells silence from refusal is
    // taken from libcups' last error.
    connection_lost_ = NoAnswer(Cups().cupsLastError());
    return Fail(connection_lost_ ? kServerSilent : kNotTaken);
  }
  return true;
}

int CupsJob::Send(std::span<const std::uint8_t> pdf) {
  if (!BeginSending()) return 0;
  bool written = true;
  // A document of 150000 bytes goes out as 65536, 65536 and 18928. The first block that fails ends
  // the loop.
  for (std::size_t at = 0; written && at < pdf.size(); at += kBlockSize) {
    std::size_t size = std::min(kBlockSize, pdf.size() - at);
    written = WriteData(reinterpret_cast<const char*>(pdf.data() + at), size);
  }
  return FinishDocument(written);
}

int CupsJob::SendFile(int fd, std::uint64_t size) {
  if (!BeginSending()) return 0;
  std::vector<char> block(kBlockSize);
  bool written = true;
  for (std::uint64_t at = 0; written && at < size;) {
    std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, size - at));
    // pread takes its own offset, so the descriptor's position neither matters nor changes.
    ssize_t n = pread(fd, block.data(), wanted, static_cast<off_t>(at));
    // A read interrupted by a signal is repeated at the same offset.
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes here mean that the file ends before `size`; that counts as not written, so the
    // document fails instead of printing short.
    written = n > 0 && WriteData(block.data(), static_cast<std::size_t>(n));
    // Advances by what was read, not by what was wanted, so a short read leaves no gap.
    at += n > 0 ? static_cast<std::uint64_t>(n) : 0;
  }
  return FinishDocument(written);
}

int CupsJob::Cancel() {
  if (!pending_) return 1;
  // Cleared first, so that the cancel is tried once and the destructor does not repeat it after an
  // explicit call.
  pending_ = false;
  if (!connection_lost_) {
    return Succeeded(Cups().cupsCancelDestJob(queue_.http(), queue_.dest(), job_id_)) ? 1 : 0;
  }
  // If this connection cannot be opened, Deliver still frees the request and gives no response,
  // which ends as 0.
  CupsConnection own = CupsConnection::Open(kCancelReplyTimeoutSeconds);
  ipp_t* response = own.Deliver(JobRequest(IPP_OP_CANCEL_JOB, *queue_.dest(), job_id_), "/jobs/");
  const bool cancelled = response != nullptr && Succeeded(Cups().ippGetStatusCode(response));
  // ippDelete accepts null, so a missing response needs no test.
  Cups().ippDelete(response);
  return cancelled ? 1 : 0;
}

}  // namespace lw::device::cups
