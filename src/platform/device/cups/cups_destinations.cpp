#include "platform/device/cups/cups_destinations.h"

#include "platform/device/cups/cups_connection.h"
#include "platform/device/cups/cups_library.h"
#include "platform/device/cups/uri_credentials.h"

namespace lw::device::cups {

namespace {

std::string PortOf(const cups_dest_t& dest) {
  for (const char* option : {"device-uri", "printer-uri-supported"}) {
    const char* uri = Cups().cupsGetOption(option, dest.num_options, dest.options);
    if (uri != nullptr && *uri != '\0') return RemoveUriCredentials(uri);
  }
  return {};
}

}  // namespace

std::vector<CupsDestination> ListCupsDestinations() {
  std::vector<CupsDestination> destinations;
  CupsConnection connection = CupsConnection::Open();
  if (!connection.is_open()) return destinations;

  cups_dest_t* dests = nullptr;
  int count = Cups().cupsGetDests2(connection.get(), &dests);
  // An instance (queue/name in lpoptions) is the same queue with other
  // options: it is listed once, as its queue, which becomes the default when
  // the default instance is one of its own.
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    if (dest.instance == nullptr) {
      destinations.push_back({dest.name, PortOf(dest), static_cast<std::int16_t>(dest.is_default)});
    }
  }
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance == nullptr || !dests[i].is_default) continue;
    for (CupsDestination& destination : destinations) {
      if (destination.queue_name == dests[i].name) destination.is_default = 1;
    }
  }
  Cups().cupsFreeDests(count, dests);
  return destinations;
}

}  // namespace lw::device::cups
