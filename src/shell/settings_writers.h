// The writers of the settings file, called when the user saves in a dialog
// or at close. Each gives 1 when every write succeeded, else 0; callers may
// ignore the result, as a failed write changes nothing in the file.
#pragma once

#include <string_view>

#include "attributes/type_attributes_table.h"
#include "browser/type_filter.h"
#include "printer/print_settings.h"

namespace lw {

// Section formatting, whole and in one write: one key per used entry in slot order with
// "%c,%c,%c,%d,%c" (line numbers, page headers, line wrap, tab size, hex
// dump). Without entries the section is only deleted. Under the hourglass.
int SaveTypeAttributes(const TypeAttributesTable& table);

// Section select, whole and in one write, from the dialog's working copy: each entry that
// has a key as key = y or n (its default_active) in entry order, then * =
// show_all; then general auto_refresh. Under the hourglass.
int SaveTypeFilterSettings(const TypeFilter& working);

// general margins = "%c,%c,%c,%c": left, right, top, bottom. Under the
// hourglass.
int SaveMargins(const Margins& margins);

// general clear_after, no_form_feed, reset_dir, in this order. Under the
// hourglass.
int SaveOptions(const PrintOptions& options);

// general printer = "%s,%s,%s,%c" (device, driver, port, reverse order) and
// printers <device> = reverse order. Device name and port are escaped so
// that they read back as the same fields.
int SavePrinterChoice(const PrinterRecord& printer);

// fonts <device> = "%s,%d": the face and the size in points.
int SavePrinterFont(std::string_view device_name, std::string_view font_face, int points);

// general directory = the current directory, escaped like a port.
int SaveCurrentDirectory(std::string_view directory);

}  // namespace lw
