// Registers the drivers that ship with the program.
#pragma once

#include "platform/device/cups/cups_driver.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/profile/file_paths.h"

namespace lw::device {

// The set-ups of the drivers that have one, as the front end gives them.
struct DriverSetups {
  PdfSetup pdf;
  cups::CupsSetupHooks cups;
};

// Registers every built-in driver in `drivers`, with `setups`; calling it
// again changes nothing. The PDF drivers keep their devices.ini in `files`,
// which must outlive `drivers` (both are the front end's context's).
void RegisterBuiltInDrivers(DriverRegistry& drivers, const SettingsFiles& files,
                            const DriverSetups& setups = {});

}  // namespace lw::device
