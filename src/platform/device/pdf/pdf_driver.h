// The PDF driver: each document becomes a PDF file in the output folder
// that the printer's port names.
#pragma once

#include <memory>
#include <string>

#include "platform/device/device_context.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_page_settings.h"

namespace lw::device {

// The output folder a port names: "~" and "~/..." are in the home folder;
// an empty port is ~/Listings.
std::string OutputFolder(const std::string& port);

// A device or information context printing into `folder` (as OutputFolder
// gives it) with the fonts fontconfig offers now.
std::unique_ptr<DeviceContext> CreatePdfDeviceContext(const std::string& folder, bool info_only,
                                                      PdfPageSettings settings);

// The driver "PDF": the port is the output folder; the page settings are
// the device's in devices.ini. It has no set-up yet.
Driver PdfDriver();

}  // namespace lw::device
