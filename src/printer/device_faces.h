// The printer's fixed-pitch faces and the check of the chosen font against
// them: the device face table, filled through EnumFonts, kept for the whole
// run of the program and reused while the font is checked.
#pragma once

#include <string>
#include <vector>

#include "platform/device/device_context.h"
#include "platform/profile/file_paths.h"
#include "printer/print_settings.h"

namespace lw {

struct DeviceFaceTable {
  std::vector<std::string> faces;  // each once, in the order reported
};

// EnumFonts callback for one face: a device font (DEVICE_FONTTYPE) of
// fixed pitch and the modern family joins the table unless it is there.
// Always gives 1.
int ENUMFONTFUNC(const device::LogFont& font, const device::TextMetrics& metrics, int font_type,
                 DeviceFaceTable& table);

// Empties `table` and fills it with the faces of `context`.
void ListDeviceFaces(device::DeviceContext& context, DeviceFaceTable& table);

// 1 when `context` offers `face` (exactly) as a device font of fixed pitch
// and the modern family. Asks for that face alone, so a device that finds
// its faces lazily looks no further.
int DeviceOffersFace(device::DeviceContext& context, const std::string& face);

// The first such face that `context` offers, or empty; the enumeration stops
// there.
std::string FirstDeviceFace(device::DeviceContext& context);

// Empties font_face when the table does not hold it (exact comparison).
void ValidateFontFace(PrintFont& font, const DeviceFaceTable& table);

// Lists the faces of `context` (a context of `printer` in MM_TWIPS), takes
// the printer's saved fonts entry in the settings file `paths` when it has exactly two fields (a
// size that is not positive gives 10 points), checks the face and sets font_checked.
void CheckPrinterFont(const SettingsFiles& paths, const PrinterRecord& printer,
                      device::DeviceContext& context, PrintFont& font, DeviceFaceTable& table);

}  // namespace lw
