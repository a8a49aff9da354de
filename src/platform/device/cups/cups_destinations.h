// The CUPS destinations as the program's printers: one per queue, with the
// port it is shown on and whether it is the user's default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lw::device::cups {

struct CupsDestination {
  std::string queue_name;  // the device name of the printer
  std::string port;        // device URI without credentials, else the queue's own URI
  std::int16_t is_default = 0;
};

// Every queue of the CUPS server, in the server's order (by name). The
// default follows the user's choice (LPDEST, PRINTER, lpoptions), else the
// server's. Nothing, at once and without a word, when there is no server.
std::vector<CupsDestination> ListCupsDestinations();

}  // namespace lw::device::cups
