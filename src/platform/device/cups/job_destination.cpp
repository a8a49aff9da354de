#include "platform/device/cups/job_destination.h"

namespace lw::device::cups {

bool JobDestination::Begin(std::string_view document_name) {
  return job_.Create(queue_, std::string(document_name)) == 1;
}

bool JobDestination::Reserve(std::uint64_t) {
  return job_.CheckJob() == 1;
}

bool JobDestination::Finish(std::span<const std::uint8_t> pdf) {
  const bool sent = job_.Send(pdf) == 1;
  // A job cancelled on the server while the document went to it has not
  // printed, whatever the sending said; and its state tells best why a
  // sending failed.
  const bool alive = job_.ConfirmJob() == 1;
  if (sent && alive) return true;
  job_.Cancel();
  return false;
}

void JobDestination::Abandon() {
  job_.Cancel();
}

}  // namespace lw::device::cups
