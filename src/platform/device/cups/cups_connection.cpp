#include "platform/device/cups/cups_connection.h"

#include <utility>

namespace lw::device::cups {

namespace {

// A reply that has not come within the time-out ends the wait.
int GiveUpWaiting(http_t*, void*) {
  return 0;
}

}  // namespace

std::string CupsServerName() {
  const char* server = cupsServer();
  return server ? server : std::string();
}

CupsConnection CupsConnection::Open(double reply_timeout) {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kConnectTimeoutMs, nullptr);
  if (http != nullptr) httpSetTimeout(http, reply_timeout, GiveUpWaiting, nullptr);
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

ipp_t* CupsConnection::Deliver(ipp_t* request, const char* resource) {
  bool sent = http_ != nullptr;
  if (sent) {
    httpClearFields(http_);
    httpSetField(http_, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http_, ippLength(request));
    sent = httpPost(http_, resource) == 0;
  }
  ipp_state_t state = IPP_STATE_IDLE;
  while (sent && state != IPP_STATE_DATA) {
    state = ippWrite(http_, request);
    sent = state != IPP_STATE_ERROR;
  }
  ippDelete(request);
  if (!sent || httpFlushWrite(http_) < 0) return nullptr;
  return cupsGetResponse(http_, resource);
}

bool CupsServerReachable() {
  return CupsConnection::Open().is_open();
}

}  // namespace lw::device::cups
