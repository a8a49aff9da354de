// Registers the drivers that ship with the program.
#pragma once

#include "platform/device/cups/cups_driver.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_driver.h"

namespace lw::device {

// The set-ups of the drivers that have one, as the front end gives them.
struct DriverSetups {
  PdfSetup pdf;
  cups::CupsSetupHooks cups;
};

// Registers every built-in driver in `drivers`, with `setups`; calling it
// again changes nothing.
void RegisterBuiltInDrivers(DriverRegistry& drivers, const DriverSetups& setups = {});

}  // namespace lw::device
