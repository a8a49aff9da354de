// The start-up settings of the shell that the settings file gives: the
// directory saved at the last close.
#pragma once

#include <optional>
#include <string>

namespace lw {

struct GeneralSettings {
  std::optional<std::string> directory;  // none: no saved directory
};

// The program's general settings, alive for the whole run.
GeneralSettings& CurrentGeneralSettings();

}  // namespace lw
