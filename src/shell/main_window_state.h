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
  // The print command is under way: the buttons that change the selection
  // or print only beep, and an activation rescans nothing.
  bool printing = false;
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

// Holds printing for a scope.
class PrintingScope {
 public:
  PrintingScope() { CurrentMainWindowState().printing = true; }
  ~PrintingScope() { CurrentMainWindowState().printing = false; }
  PrintingScope(const PrintingScope&) = delete;
  PrintingScope& operator=(const PrintingScope&) = delete;
};

}  // namespace lw
