// The PDF printer's device settings: paper size, orientation and the
// unprintable border of each PDF printer, kept in its own section
// [PDF,<device>] of the driver settings file devices.ini beside mox.ini:
//
//   paper=A4          A4, Letter, Legal, A3 or A5
//   orientation=portrait   or landscape
//   border=360        twips on each side, 0 to 2880
//
// The output folder is the printer's port, not a setting.
#pragma once

#include <string>

#include "platform/device/pdf/pdf_page_settings.h"

namespace lw::device {

// Highest unprintable border, in twips (2 inches).
inline constexpr std::int32_t kMaxPdfBorder = 2880;

// devices.ini in the folder of the settings file; empty before the
// settings file's path is known.
std::string DeviceSettingsPath();

// The settings of `device`; a key that is missing or bad takes its value
// from DefaultPdfPageSettings().
PdfPageSettings ReadPdfDeviceSettings(const std::string& device);

// Writes the whole section of `device` in one replace. 1 on success; 0 when
// the file could not be written, or the settings or the name cannot be
// stored (nothing is then written).
int SavePdfDeviceSettings(const std::string& device, const PdfPageSettings& settings);

}  // namespace lw::device
