/*
 * Writes the printer choices made in the dialogs to the settings file, in the form that the
 * matching readers take apart. The int result lets the caller report a failure.
 */
#include "printer/printer_settings_writers.h"

#include <string>

#include "common/message_format.h"
#include "common/settings_fields.h"
#include "platform/profile/field_list_text.h"
#include "platform/ui/wait_cursor.h"

namespace lw {

int SaveMargins(const SettingsFiles& paths, const Margins& margins) {
  ScopedWait wait;
  return WriteSetting(
      paths, "general", "margins",
      FormatMessageText("%c,%c,%c,%c", FlagChar(margins.margin_left),
                        FlagChar(margins.margin_right), FlagChar(margins.margin_top),
                        FlagChar(margins.margin_bottom)));
}

int SaveOptions(const SettingsFiles& paths, const PrintOptions& options) {
  ScopedWait wait;
  int ok = WriteSettingFlag(paths, "general", "clear_after", options.clear_after);
  // With &= the later writes still run after one has failed, and the result stays 0 from then on:
  // 1, 0, 1, 1 gives 0.
  ok &= WriteSettingFlag(paths, "general", "no_form_feed", options.no_form_feed);
  ok &= WriteSettingFlag(paths, "general", "reset_dir", options.reset_dir);
  ok &= WriteSettingFlag(paths, "general", "utf8", options.utf8);
  return ok;
}

int SavePrinterChoice(const SettingsFiles& paths, const PrinterRecord& printer) {
  const char flag[] = {FlagChar(printer.reverse_order), '\0'};
  int ok = WriteSetting(
      paths, "general", "printer",
      FieldListText({printer.device_name, printer.driver_name, printer.port_name, flag}));
  // The flag is also stored under the device's own name, where AddPrinterEntry reads it when the
  // printer list is built.
  ok &= WriteSettingFlag(paths, "printers", printer.device_name, printer.reverse_order);
  return ok;
}

// Takes points, not the twips held in PrintFont: ReadPrinterFont multiplies by 20, so a 240 saved
// here would come back as 4800 twips.
int SavePrinterFont(const SettingsFiles& paths, std::string_view device_name,
                    std::string_view font_face, int points) {
  return WriteSetting(paths, "fonts", device_name,
                      FieldListText({font_face, std::to_string(points)}));
}

}  // namespace lw
