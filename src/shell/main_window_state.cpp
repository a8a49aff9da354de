/*
 * Holds the one MainWindowState, made at the first call.
 */
#include "shell/main_window_state.h"

namespace lw {

MainWindowState& CurrentMainWindowState() {
  static MainWindowState state;
  return state;
}

}  // namespace lw
