/*
 * Collects the fixed-pitch device faces of a printer and checks a saved font against them.
 * ENUMFONTFUNC is the one filter that the searches share; they differ in the face they ask for and
 * in when they stop. CheckPrinterFont joins the steps: list, read the saved font, validate.
 */
#include "printer/device_faces.h"

#include <algorithm>

#include "printer/printer_settings_readers.h"

namespace lw {
namespace {

// Used as a mask: a font must have all of these bits, so fixed pitch or the family alone is not
// enough.
constexpr std::uint8_t kFixedModern = device::FIXED_PITCH | device::FF_MODERN;

bool HoldsFace(const DeviceFaceTable& table, const std::string& face) {
  return std::find(table.faces.begin(), table.faces.end(), face) != table.faces.end();
}

}  // namespace

int ENUMFONTFUNC(const device::LogFont& font, const device::TextMetrics&, int font_type,
                 DeviceFaceTable& table) {
  if (!(font_type & device::DEVICE_FONTTYPE)) return 1;
  if ((font.lfPitchAndFamily & kFixedModern) != kFixedModern) return 1;
  if (!HoldsFace(table, font.lfFaceName)) table.faces.push_back(font.lfFaceName);
  return 1;
}

int DeviceOffersFace(device::DeviceContext& context, const std::string& face) {
  DeviceFaceTable table;
  context.EnumFonts(&face, [&table](const device::LogFont& font, const device::TextMetrics& metrics,
                                    int font_type) {
    ENUMFONTFUNC(font, metrics, font_type, table);
    // The filter's own result would run on to the end; this one gives 0, which stops the
    // enumeration, once a face has passed.
    return table.faces.empty() ? 1 : 0;
  });
  // Compares the name again, so a face that the device reported under another spelling gives 0.
  return HoldsFace(table, face) ? 1 : 0;
}

std::string FirstDeviceFace(device::DeviceContext& context) {
  DeviceFaceTable table;
  context.EnumFonts(nullptr, [&table](const device::LogFont& font,
                                      const device::TextMetrics& metrics, int font_type) {
    ENUMFONTFUNC(font, metrics, font_type, table);
    return table.faces.empty() ? 1 : 0;
  });
  return table.faces.empty() ? std::string() : table.faces.front();
}

void ListDeviceFaces(device::DeviceContext& context, DeviceFaceTable& table) {
  table.faces.clear();
  // With no face name the device goes through its faces, and the filter's constant 1 lets it reach
  // the last.
  context.EnumFonts(
      nullptr, [&table](const device::LogFont& font, const device::TextMetrics& metrics,
                        int font_type) { return ENUMFONTFUNC(font, metrics, font_type, table); });
}

void ValidateFontFace(PrintFont& font, const DeviceFaceTable& table) {
  if (!font.font_face.empty() && !HoldsFace(table, font.font_face)) font.font_face.clear();
}

void CheckPrinterFont(const SettingsFiles& paths, const PrinterRecord& printer,
                      device::DeviceContext& context, PrintFont& font, DeviceFaceTable& table) {
  // The table must be filled before the validation, or every saved face would be dropped as
  // unknown.
  ListDeviceFaces(context, table);
  ReadPrinterFont(paths, printer.device_name, font);
  ValidateFontFace(font, table);
  // Set even when the face was dropped: it says that the check was done, not that a font was
  // found.
  font.font_checked = 1;
}

}  // namespace lw
