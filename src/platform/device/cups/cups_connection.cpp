/*
 * Opens, owns and closes HTTP connections to the CUPS server, reaching libcups through the
 * function table that LoadCupsLibrary gives. Open yields an empty connection when the library or
 * the server is missing, and Deliver accepts an empty connection too, so a caller can chain the
 * two without a check. Ownership moves with the object.
 */
#include "platform/device/cups/cups_connection.h"

#include <utility>

#include "platform/device/cups/cups_library.h"

namespace lw::device::cups {

namespace {

// A reply that has not come within the time-out ends the wait.
int GiveUpWaiting(http_t*, void*) {
  return 0;
}

}  // namespace

std::string CupsServerName() {
  if (LoadCupsLibrary() == nullptr) return {};
  const char* server = Cups().cupsServer();
  return server ? server : std::string();
}

CupsConnection CupsConnection::Open(double reply_timeout) {
  // Cups() dereferences the loaded table, so the library has to be tested first.
  if (LoadCupsLibrary() == nullptr) return CupsConnection();
  http_t* http = Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr, AF_UNSPEC,
                                     Cups().cupsEncryption(), 1, kConnectTimeoutMs, nullptr);
  if (http != nullptr) Cups().httpSetTimeout(http, reply_timeout, GiveUpWaiting, nullptr);
  return CupsConnection(http);
}

CupsConnection::~CupsConnection() {
  if (http_ != nullptr) Cups().httpClose(http_);
}

CupsConnection::CupsConnection(CupsConnection&& other) noexcept
    : http_(std::exchange(other.http_, nullptr)) {}

CupsConnection& CupsConnection::operator=(CupsConnection&& other) noexcept {
  if (this != &other) {
    // The connection held so far is closed before its pointer is overwritten, or it would leak.
    if (http_ != nullptr) Cups().httpClose(http_);
    http_ = std::exchange(other.http_, nullptr);
  }
  return *this;
}

ipp_t* CupsConnection::Deliver(ipp_t* request, const char* resource) {
  bool sent = http_ != nullptr;
  if (sent) {
    Cups().httpClearFields(http_);
    Cups().httpSetField(http_, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    Cups().httpSetLength(http_, Cups().ippLength(request));
    sent = Cups().httpPost(http_, resource) == 0;
  }
  ipp_state_t state = IPP_STATE_IDLE;
  // Each ippWrite takes the request a step further; the data state means that all its attributes
  // are written.
  while (sent && state != IPP_STATE_DATA) {
    state = Cups().ippWrite(http_, request);
    sent = state != IPP_STATE_ERROR;
  }
  // The request was taken over, so it is freed on every path, even when nothing was sent.
  Cups().ippDelete(request);
  if (!sent || Cups().httpFlushWrite(http_) < 0) return nullptr;
  return Cups().cupsGetResponse(http_, resource);
}

bool CupsServerReachable() {
  return CupsConnection::Open().is_open();
}

}  // namespace lw::device::cups
