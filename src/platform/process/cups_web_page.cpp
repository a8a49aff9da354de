#include "platform/process/cups_web_page.h"

#include <cups/cups.h>

namespace lw {

std::string CupsWebPageUrl() {
  std::string host = cupsServer() ? cupsServer() : "";
  std::string port = std::to_string(ippPort());
  // A domain socket stands for the local server.
  if (host.empty() || host[0] == '/') host = "localhost";
  // A port of its own: host:port, or [address]:port.
  std::size_t colon = host.rfind(':');
  std::size_t bracket = host.rfind(']');
  bool has_port = colon != std::string::npos &&
                  (bracket == std::string::npos ? host.find(':') == colon : colon > bracket);
  if (has_port) {
    port = host.substr(colon + 1);
    host.resize(colon);
  }
  return "http://" + host + ":" + port + "/";
}

}  // namespace lw
