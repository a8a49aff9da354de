/*
 * Asks fontconfig whether its current configuration is stale, and reloads it if so.
 */
#include "platform/fonts/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace lw::fonts {

bool FontConfigurationChanged() {
  if (FcConfigUptoDate(nullptr)) return false;
  FcInitBringUptoDate();
  return true;
}

}  // namespace lw::fonts
