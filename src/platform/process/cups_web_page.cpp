#include "platform/process/cups_web_page.h"

#include "platform/device/cups/cups_library.h"

namespace lw {

std::string CupsWebPageUrl() {
  // Without libcups: the local server on the IPP port.
  const device::cups::CupsLibrary* cups = device::cups::LoadCupsLibrary();
  const char* server = cups != nullptr ? cups->cupsServer() : nullptr;
  std::string host = server != nullptr ? server : "";
  std::string port = std::to_string(cups != nullptr ? cups->ippPort() : 631);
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
