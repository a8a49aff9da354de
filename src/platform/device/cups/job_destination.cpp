#include "platform/device/cups/job_destination.h"

namespace lw::device::cups {

bool JobDestination::Begin(std::string_view document_name) {
  return job_.Create(queue_, std::string(document_name)) == 1;
}

bool JobDestination::Reserve(std::uint64_t) {
  return job_.CheckConnection() == 1;
}

bool JobDestination::Finish(std::span<const std::uint8_t> pdf) {
  if (job_.Send(pdf) == 1) return true;
  job_.Cancel();
  return false;
}

void JobDestination::Abandon() {
  job_.Cancel();
}

}  // namespace lw::device::cups
