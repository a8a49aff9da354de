// Readers of the printer entries of the settings file, with the value rules
// of their sections: general printer, margins and options, fonts, printers,
// printable_area.
#pragma once

#include <string_view>

#include "platform/profile/file_paths.h"
#include "printer/print_settings.h"

namespace lw {

// general printer: with at least four fields, fills device, driver, port
// and reverse order and gives 1; else gives 0 and leaves `printer` alone.
int ReadPrinterChoice(const SettingsFiles& paths, PrinterRecord& printer);

// fonts <device>: with exactly two fields, sets the face (whole) and the
// height in twips (points x 20; a size that is not a positive number gives
// 10 points) and gives 1; else gives 0 and leaves `font` alone.
int ReadPrinterFont(const SettingsFiles& paths, std::string_view device_name, PrintFont& font);

// printers <device>: the reverse order flag; off without a field.
std::int16_t ReadPrinterReverseOrder(const SettingsFiles& paths, std::string_view device_name);

// printable_area <device>: with exactly two decimal numbers of at least
// 8640 twips each, sets both and gives 1; else gives 0 and leaves `area`
// alone.
int ReadPrintableArea(const SettingsFiles& paths, std::string_view device_name,
                      PrintableArea& area);

// general margins: left, right, top, bottom; each off when absent.
void ReadMargins(const SettingsFiles& paths, Margins& margins);

// general clear_after (on by default), no_form_feed and reset_dir (off),
// utf8 (on).
void ReadPrintOptions(const SettingsFiles& paths, PrintOptions& options);

}  // namespace lw
