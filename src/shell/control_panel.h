// The Control Panel command: the desktop's printer settings.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lw {

// system-config-printer when it starts, else the CUPS server's web page in
// the user's browser (xdg-open); each started without a shell through
// `start`. Nothing is reported when neither starts.
void StartControlPanel(const std::function<int(const std::vector<std::string>&)>& start);

}  // namespace lw
