// The hourglass shown while a long operation or a settings write runs. The
// desktop program installs the real cursor; without one nothing is shown.
#pragma once

namespace lw {

class WaitCursor {
 public:
  virtual ~WaitCursor() = default;
  // Shows the hourglass and keeps the mouse for the program.
  virtual void BeginWait() = 0;
  // Restores the cursor that was shown before and lets the mouse go.
  virtual void EndWait() = 0;
};

// Installs `cursor` at the window system's install point (none: no visible
// cursor); gives the previous one.
WaitCursor* SetWaitCursor(WaitCursor* cursor);

// Through the installed cursor. Pairs nest: the hourglass shows from the
// first BeginWait to the EndWait that matches it, so a step that shows it
// for itself inside a longer wait does not end the longer one.
void BeginWait();
void EndWait();

// BeginWait for the life of a scope.
class ScopedWait {
 public:
  ScopedWait() { BeginWait(); }
  ~ScopedWait() { EndWait(); }
  ScopedWait(const ScopedWait&) = delete;
  ScopedWait& operator=(const ScopedWait&) = delete;
};

}  // namespace lw
