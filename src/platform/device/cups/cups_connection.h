// A connection to the CUPS server that libcups names (CUPS_SERVER,
// client.conf, else the local scheduler), opened with short time-outs so
// that an absent or silent server never stalls the program.
#pragma once

#include <cups/cups.h>

#include <string>

namespace lw::device::cups {

// How long opening the connection may take, and how long any one reply
// may keep us waiting.
inline constexpr int kConnectTimeoutMs = 2000;
inline constexpr double kReplyTimeoutSeconds = 5.0;

// The server libcups talks to, as the user would name it: a host name
// ("print.example.com"), or the path of a local socket.
std::string CupsServerName();

class CupsConnection {
 public:
  // Connects, with replies waited for at most `reply_timeout` seconds; an
  // unreachable server gives a connection that is not open.
  static CupsConnection Open(double reply_timeout = kReplyTimeoutSeconds);

  CupsConnection() = default;
  ~CupsConnection();
  CupsConnection(CupsConnection&& other) noexcept;
  CupsConnection& operator=(CupsConnection&& other) noexcept;
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  bool is_open() const { return http_ != nullptr; }
  http_t* get() const { return http_; }

  // Sends `request` (taken over) whole at once, without first waiting for
  // the server to say it will take it, so that a server that has only
  // stalled still finds the request when it resumes; then waits for the
  // reply within the time-out. The reply (the caller frees it), or none.
  ipp_t* Deliver(ipp_t* request, const char* resource);

 private:
  explicit CupsConnection(http_t* http) : http_(http) {}
  http_t* http_ = nullptr;
};

// Whether the CUPS server takes a connection now.
bool CupsServerReachable();

}  // namespace lw::device::cups
