#include "printer/printer_settings_writers.h"

#include <string>

#include "common/message_format.h"
#include "common/settings_fields.h"
#include "platform/profile/field_list_text.h"
#include "platform/ui/wait_cursor.h"

namespace lw {

int SaveMargins(const Margins& margins) {
  ScopedWait wait;
  return WriteSetting(
      "general", "margins",
      FormatMessageText("%c,%c,%c,%c", FlagChar(margins.margin_left),
                        FlagChar(margins.margin_right), FlagChar(margins.margin_top),
                        FlagChar(margins.margin_bottom)));
}

int SaveOptions(const PrintOptions& options) {
  ScopedWait wait;
  int ok = WriteSettingFlag("general", "clear_after", options.clear_after);
  ok &= WriteSettingFlag("general", "no_form_feed", options.no_form_feed);
  ok &= WriteSettingFlag("general", "reset_dir", options.reset_dir);
  ok &= WriteSettingFlag("general", "utf8", options.utf8);
  return ok;
}

int SavePrinterChoice(const PrinterRecord& printer) {
  const char flag[] = {FlagChar(printer.reverse_order), '\0'};
  int ok = WriteSetting(
      "general", "printer",
      FieldListText({printer.device_name, printer.driver_name, printer.port_name, flag}));
  ok &= WriteSettingFlag("printers", printer.device_name, printer.reverse_order);
  return ok;
}

int SavePrinterFont(std::string_view device_name, std::string_view font_face, int points) {
  return WriteSetting("fonts", device_name, FieldListText({font_face, std::to_string(points)}));
}

}  // namespace lw
