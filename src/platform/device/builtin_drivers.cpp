#include "platform/device/builtin_drivers.h"

#include "platform/device/cups/cups_driver.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/device/text/text_device.h"
#include "platform/fonts/fixed_pitch_face_cache.h"

namespace lw::device {
namespace {

// A driver already registered (a test's stand-in) is left in place.
void RegisterIfMissing(DriverRegistry& drivers, Driver driver) {
  int error_code = 0;
  if (!drivers.Load(driver.name, error_code)) drivers.Register(std::move(driver));
}

}  // namespace

void RegisterBuiltInDrivers(DriverRegistry& drivers, const SettingsFiles& files,
                            const DriverSetups& setups) {
  // The drivers that draw PDF pages share the faces found for any of them.
  auto faces = std::make_shared<fonts::FixedPitchFaceCache>();
  const fonts::FaceDiscovery discover = [faces] { return faces->Faces(); };
  RegisterIfMissing(drivers, PdfDriver(files, discover, setups.pdf));
  RegisterIfMissing(drivers, PdfFileDriver(files, discover));
  RegisterIfMissing(drivers, cups::CupsDriver(discover, setups.cups));
  RegisterIfMissing(drivers, TextDriver());
}

}  // namespace lw::device
