// Registers the drivers that ship with the program.
#pragma once

namespace lw::device {

class DriverRegistry;

// Registers every built-in driver; calling it again changes nothing.
void RegisterBuiltInDrivers(DriverRegistry& drivers);

}  // namespace lw::device
