// Writers of the printer entries of the settings file, called when the user
// saves in a dialog. Each gives 1 when every write succeeded, else 0; a
// failed write changes nothing in the file.
#pragma once

#include <string_view>

#include "platform/profile/file_paths.h"
#include "printer/print_settings.h"

namespace lw {

// general margins = "%c,%c,%c,%c": left, right, top, bottom. Under the
// hourglass.
int SaveMargins(const SettingsFiles& paths, const Margins& margins);

// general clear_after, no_form_feed, reset_dir, utf8, in this order.
// Under the hourglass.
int SaveOptions(const SettingsFiles& paths, const PrintOptions& options);

// general printer = "%s,%s,%s,%c" (device, driver, port, reverse order) and
// printers <device> = reverse order. Device name and port are escaped so
// that they read back as the same fields.
int SavePrinterChoice(const SettingsFiles& paths, const PrinterRecord& printer);

// fonts <device> = "%s,%d": the face and the size in points.
int SavePrinterFont(const SettingsFiles& paths, std::string_view device_name,
                    std::string_view font_face, int points);

}  // namespace lw
