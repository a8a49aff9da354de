#include "browser/browser_state.h"

namespace lw {

BrowserState& CurrentBrowserState() {
  static BrowserState state;
  return state;
}

bool OnRemovableVolume() {
  return CurrentBrowserState().current_drive_type == DRIVE_REMOVABLE;
}

}  // namespace lw
