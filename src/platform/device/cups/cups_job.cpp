#include "platform/device/cups/cups_job.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace lw::device::cups {

namespace {

// What the user chose in the queue's set-up and the job must say so the
// printer uses it. The orientation is not passed on: the pages are laid out
// turned already.
constexpr const char* kJobOptions[] = {"media", "sides"};

// How much is handed to the server at a time.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

CupsJob::~CupsJob() {
  Cancel();
  cupsFreeOptions(num_options_, options_);
}

CupsJob& CupsJob::operator=(CupsJob&& other) noexcept {
  if (this != &other) {
    Cancel();
    cupsFreeOptions(num_options_, options_);
    queue_ = std::move(other.queue_);
    title_ = std::move(other.title_);
    job_id_ = std::exchange(other.job_id_, 0);
    num_options_ = std::exchange(other.num_options_, 0);
    options_ = std::exchange(other.options_, nullptr);
    pending_ = std::exchange(other.pending_, false);
  }
  return *this;
}

int CupsJob::Create(const std::string& queue, const std::string& title) {
  *this = CupsJob();
  if (!queue_.Open(queue)) return 0;
  title_ = title;
  const cups_dest_t* dest = queue_.dest();
  for (const char* option : kJobOptions) {
    if (const char* value = cupsGetOption(option, dest->num_options, dest->options)) {
      num_options_ = cupsAddOption(option, value, num_options_, &options_);
    }
  }
  int id = 0;
  ipp_status_t status = cupsCreateDestJob(queue_.http(), queue_.dest(), queue_.info(), &id,
                                          title_.c_str(), num_options_, options_);
  if (status > IPP_STATUS_OK_CONFLICTING || id <= 0) return 0;
  job_id_ = id;
  pending_ = true;
  return 1;
}

int CupsJob::CheckConnection() {
  return pending_ && queue_.connection().IsAlive() ? 1 : 0;
}

bool CupsJob::StartDocument() {
  return cupsStartDestDocument(queue_.http(), queue_.dest(), queue_.info(), job_id_, title_.c_str(),
                               CUPS_FORMAT_PDF, num_options_, options_, 1) == HTTP_STATUS_CONTINUE;
}

bool CupsJob::WriteData(const char* data, std::size_t size) {
  return cupsWriteRequestData(queue_.http(), data, size) == HTTP_STATUS_CONTINUE;
}

int CupsJob::FinishDocument(bool written) {
  // The request is finished whatever happened, so that the connection is
  // usable again; a short document is then cancelled rather than printed.
  ipp_status_t status = cupsFinishDestDocument(queue_.http(), queue_.dest(), queue_.info());
  if (!written || status > IPP_STATUS_OK_CONFLICTING) return 0;
  pending_ = false;
  return 1;
}

int CupsJob::Send(std::span<const std::uint8_t> pdf) {
  if (!pending_ || !StartDocument()) return 0;
  bool written = true;
  for (std::size_t at = 0; written && at < pdf.size(); at += kBlockSize) {
    std::size_t size = std::min(kBlockSize, pdf.size() - at);
    written = WriteData(reinterpret_cast<const char*>(pdf.data() + at), size);
  }
  return FinishDocument(written);
}

int CupsJob::Cancel() {
  if (!pending_) return 1;
  pending_ = false;
  return cupsCancelDestJob(queue_.http(), queue_.dest(), job_id_) <= IPP_STATUS_OK_CONFLICTING ? 1
                                                                                               : 0;
}

}  // namespace lw::device::cups
