// The main window as the shell keeps it while the program runs.
#pragma once

#include "platform/ui/window.h"

namespace lw {

struct MainWindowState {
  ui::Window* main_window = nullptr;  // none once it is closed
  // Depth of the browser's commands and rescans under way: an activation
  // of the window then rescans nothing, since a message box closing in the
  // middle of one re-activates the window.
  int browser_busy = 0;
};

MainWindowState& CurrentMainWindowState();

// Holds browser_busy for a scope.
class BrowserBusy {
 public:
  BrowserBusy() { ++CurrentMainWindowState().browser_busy; }
  ~BrowserBusy() { --CurrentMainWindowState().browser_busy; }
  BrowserBusy(const BrowserBusy&) = delete;
  BrowserBusy& operator=(const BrowserBusy&) = delete;
};

}  // namespace lw
