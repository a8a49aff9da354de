// A connection to the CUPS server that libcups names (CUPS_SERVER,
// client.conf, else the local scheduler), opened with short time-outs so
// that an absent or silent server never stalls the program.
#pragma once

#include <cups/cups.h>

namespace lw::device::cups {

// How long opening the connection may take, and how long any one reply
// may keep us waiting.
inline constexpr int kConnectTimeoutMs = 2000;
inline constexpr double kReplyTimeoutSeconds = 5.0;

class CupsConnection {
 public:
  // Connects; an unreachable server gives a connection that is not open.
  static CupsConnection Open();

  CupsConnection() = default;
  ~CupsConnection();
  CupsConnection(CupsConnection&& other) noexcept;
  CupsConnection& operator=(CupsConnection&& other) noexcept;
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  bool is_open() const { return http_ != nullptr; }
  http_t* get() const { return http_; }

  // Asks the server for its state: false when the connection has broken.
  bool IsAlive() const;

 private:
  explicit CupsConnection(http_t* http) : http_(http) {}
  http_t* http_ = nullptr;
};

}  // namespace lw::device::cups
