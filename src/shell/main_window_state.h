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

// Holds browser_busy for a scope.
class BrowserBusy {
 public:
  explicit BrowserBusy(MainWindowState& state) : state_(state) { ++state_.browser_busy; }
  ~BrowserBusy() { --state_.browser_busy; }
  BrowserBusy(const BrowserBusy&) = delete;
  BrowserBusy& operator=(const BrowserBusy&) = delete;

 private:
  MainWindowState& state_;
};

// Holds printing for a scope.
class PrintingScope {
 public:
  explicit PrintingScope(MainWindowState& state) : state_(state) { state_.printing = true; }
  ~PrintingScope() { state_.printing = false; }
  PrintingScope(const PrintingScope&) = delete;
  PrintingScope& operator=(const PrintingScope&) = delete;

 private:
  MainWindowState& state_;
};

}  // namespace lw
