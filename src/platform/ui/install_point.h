// The window system's install point: the one place of program-wide window
// state. It holds the installed window system, the wait cursor with the
// depth of the waits under way, and when the pump last ran; everything
// else is passed.
#pragma once

#include <chrono>
#include <optional>

namespace lw {
class WaitCursor;
}  // namespace lw

namespace lw::ui {

class WindowSystem;

struct InstallPoint {
  WindowSystem* system = nullptr;
  WaitCursor* cursor = nullptr;
  int wait_depth = 0;  // BeginWait calls not yet matched by EndWait
  std::optional<std::chrono::steady_clock::time_point> last_pump;
};

InstallPoint& TheInstallPoint();

}  // namespace lw::ui
