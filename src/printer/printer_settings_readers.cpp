/*
 * Turns entries of the settings file into the printer records. The readers with an int result
 * check the fields before they store anything, so the caller's old record survives a bad entry and
 * the 0 tells the caller so. Margins and options are set on each call instead, with defaults for
 * absent entries.
 */
#include "printer/printer_settings_readers.h"

#include "common/parse_decimal.h"
#include "common/settings_fields.h"
#include "platform/device/device_context.h"

namespace lw {
namespace {

constexpr std::int16_t kDefaultFontPoints = 10;
constexpr std::int16_t kMinimumPrintableTwips = 8640;  // 6 inches

}  // namespace

int ReadPrinterChoice(const SettingsFiles& paths, PrinterRecord& printer) {
  FieldList fields;
  if (ReadSettingFields(paths, "general", "printer", fields) < 4) return 0;
  printer.device_name = fields.fields[0];
  printer.driver_name = fields.fields[1];
  printer.port_name = fields.fields[2];
  printer.reverse_order = FlagField(fields, 3);
  return 1;
}

int ReadPrinterFont(const SettingsFiles& paths, std::string_view device_name, PrintFont& font) {
  FieldList fields;
  if (ReadSettingFields(paths, "fonts", device_name, fields) != 2) return 0;
  std::int16_t points = ParseDecimal(fields.fields[1]);
  if (points <= 0) points = kDefaultFontPoints;
  font.font_face = fields.fields[0];
  // 12 points become 240 twips; a size of 0 or less has already been replaced by 10 points, which
  // gives 200.
  font.font_height = static_cast<std::int32_t>(points) * device::kTwipsPerPoint;
  return 1;
}

std::int16_t ReadPrinterReverseOrder(const SettingsFiles& paths, std::string_view device_name) {
  FieldList fields;
  if (ReadSettingFields(paths, "printers", device_name, fields) < 1) return 0;
  return FlagField(fields, 0);
}

int ReadPrintableArea(const SettingsFiles& paths, std::string_view device_name,
                      PrintableArea& area) {
  FieldList fields;
  if (ReadSettingFields(paths, "printable_area", device_name, fields) != 2) return 0;
  std::int16_t width = ParseDecimal(fields.fields[0]);
  std::int16_t height = ParseDecimal(fields.fields[1]);
  // Both numbers are tested before either is stored, so 12000 by 8639 is refused whole. On the 0,
  // PrintableAreaOf asks the device instead.
  if (width < kMinimumPrintableTwips || height < kMinimumPrintableTwips) return 0;
  area.printable_width = width;
  area.printable_height = height;
  return 1;
}

void ReadMargins(const SettingsFiles& paths, Margins& margins) {
  FieldList fields;
  // A count of -1 stands for no entry; all four flags then become 0 without a look at the fields.
  const bool present = ReadSettingFields(paths, "general", "margins", fields) != -1;
  margins.margin_left = present && FlagField(fields, 0);
  margins.margin_right = present && FlagField(fields, 1);
  margins.margin_top = present && FlagField(fields, 2);
  margins.margin_bottom = present && FlagField(fields, 3);
}

void ReadPrintOptions(const SettingsFiles& paths, PrintOptions& options) {
  // The last argument is the value used when there is no entry. The four match the initial values
  // in PrintOptions, so change both together.
  options.clear_after = ReadSettingFlag(paths, "general", "clear_after", 1);
  options.no_form_feed = ReadSettingFlag(paths, "general", "no_form_feed", 0);
  options.reset_dir = ReadSettingFlag(paths, "general", "reset_dir", 0);
  options.utf8 = ReadSettingFlag(paths, "general", "utf8", 1);
}

}  // namespace lw
