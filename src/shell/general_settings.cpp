#include "shell/general_settings.h"

namespace lw {

GeneralSettings& CurrentGeneralSettings() {
  static GeneralSettings settings;
  return settings;
}

}  // namespace lw
