#include "platform/device/builtin_drivers.h"

#include "platform/device/driver_registry.h"
#include "platform/device/text/text_device.h"

namespace lw::device {

void RegisterBuiltInDrivers() {
  RegisterDriver(TextDriver());
}

}  // namespace lw::device
