#include "platform/device/builtin_drivers.h"

#include "platform/device/driver_registry.h"

namespace lw::device {

void RegisterBuiltInDrivers() {}

}  // namespace lw::device
