// The address of the CUPS server's web pages, where printers are set up
// when no printer settings program is installed.
#pragma once

#include <string>

namespace lw {

// http://<server>:<port>/ of the CUPS server this program prints to; the
// local server for a domain socket.
std::string CupsWebPageUrl();

}  // namespace lw
