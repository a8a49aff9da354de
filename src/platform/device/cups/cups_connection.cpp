#include "platform/device/cups/cups_connection.h"

#include <utility>

namespace lw::device::cups {

namespace {

// A reply that has not come within the time-out ends the wait.
int GiveUpWaiting(http_t*, void*) {
  return 0;
}

}  // namespace

CupsConnection CupsConnection::Open() {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kConnectTimeoutMs, nullptr);
  if (http != nullptr) httpSetTimeout(http, kReplyTimeoutSeconds, GiveUpWaiting, nullptr);
  return CupsConnection(http);
}

CupsConnection::~CupsConnection() {
  if (http_ != nullptr) httpClose(http_);
}

CupsConnection::CupsConnection(CupsConnection&& other) noexcept
    : http_(std::exchange(other.http_, nullptr)) {}

CupsConnection& CupsConnection::operator=(CupsConnection&& other) noexcept {
  if (this != &other) {
    if (http_ != nullptr) httpClose(http_);
    http_ = std::exchange(other.http_, nullptr);
  }
  return *this;
}

bool CupsConnection::IsAlive() const {
  if (http_ == nullptr) return false;
  // Any reply will do (having no default destination is one); only a failed
  // exchange means that the server has gone.
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-name");
  ipp_t* response = cupsDoRequest(http_, request, "/");
  bool alive = response != nullptr;
  ippDelete(response);
  return alive;
}

}  // namespace lw::device::cups
