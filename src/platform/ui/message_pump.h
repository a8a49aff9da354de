// The pump of long operations (a print run): hands on the waiting messages
// of every window, at most once per 10 ms, since pumping at every page end
// slows a print down more than the window gains.
#pragma once

#include <chrono>

namespace lw::ui {

inline constexpr std::chrono::milliseconds kPumpInterval{10};

// ProcessEvents of the installed window system, unless it ran less than
// kPumpInterval ago.
void PumpMessages();

// Makes the next PumpMessages pump whatever the time.
void ResetPumpClock();

}  // namespace lw::ui
