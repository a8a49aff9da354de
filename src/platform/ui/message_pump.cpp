/*
 * Limits how often events are processed, using a time kept in the install point.
 */
#include "platform/ui/message_pump.h"

#include "platform/ui/install_point.h"
#include "platform/ui/window_system.h"

namespace lw::ui {

void PumpMessages() {
  InstallPoint& point = TheInstallPoint();
  if (!point.system) return;
  auto now = std::chrono::steady_clock::now();
  if (point.last_pump && now - *point.last_pump < kPumpInterval) return;
  // Stored before the events run, so a handler pumping again within the interval returns early.
  point.last_pump = now;
  point.system->ProcessEvents();
}

void ResetPumpClock() {
  TheInstallPoint().last_pump.reset();
}

}  // namespace lw::ui
