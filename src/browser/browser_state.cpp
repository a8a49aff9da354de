/*
 * Tests the drive type stored in the state, without asking the system.
 */
#include "browser/browser_state.h"

namespace lw {

bool OnRemovableVolume(const BrowserState& state) {
  return state.current_drive_type == DRIVE_REMOVABLE;
}

}  // namespace lw
