// Registers the drivers that ship with the program.
#pragma once

namespace lw::device {

// Registers every built-in driver; calling it again changes nothing.
void RegisterBuiltInDrivers();

}  // namespace lw::device
