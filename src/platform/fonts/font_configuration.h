// Whether the installed fonts changed while the program ran: fontconfig
// notices new or removed font files and configuration when asked.
#pragma once

namespace lw::fonts {

// True once after fontconfig's configuration went out of date (it is then
// brought up to date), else false.
bool FontConfigurationChanged();

}  // namespace lw::fonts
