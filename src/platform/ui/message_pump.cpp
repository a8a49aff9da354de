#include "platform/ui/message_pump.h"

#include <optional>

#include "platform/ui/window_system.h"

namespace lw::ui {
namespace {
std::optional<std::chrono::steady_clock::time_point> last_pump;
}  // namespace

void PumpMessages() {
  WindowSystem* system = CurrentWindowSystem();
  if (!system) return;
  auto now = std::chrono::steady_clock::now();
  if (last_pump && now - *last_pump < kPumpInterval) return;
  last_pump = now;
  system->ProcessEvents();
}

void ResetPumpClock() {
  last_pump.reset();
}

}  // namespace lw::ui
