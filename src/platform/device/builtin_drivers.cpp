#include "platform/device/builtin_drivers.h"

#include "platform/device/cups/cups_driver.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/device/text/text_device.h"

namespace lw::device {
namespace {

// A driver already registered (a test's stand-in) is left in place.
void RegisterIfMissing(Driver driver) {
  int error_code = 0;
  if (!LoadDriver(driver.name, error_code)) RegisterDriver(std::move(driver));
}

}  // namespace

void RegisterBuiltInDrivers() {
  RegisterIfMissing(PdfDriver());
  RegisterIfMissing(PdfFileDriver());
  RegisterIfMissing(cups::CupsDriver());
  RegisterIfMissing(TextDriver());
}

}  // namespace lw::device
