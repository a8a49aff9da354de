// The start-up readers of the settings file: the type filter (section
// select), the general settings and the type attributes (section
// formatting). A missing file or an unusable value gives the defaults.
#pragma once

#include "attributes/type_attributes_table.h"
#include "browser/type_filter.h"
#include "printer/print_settings.h"
#include "shell/general_settings.h"
#include "shell/parse_field_list.h"

namespace lw {

// Up to eight type keys of section select in file order, each giving its
// entry's key and both flags, and the key * giving show_all. Without any
// key: show_all on and no types. Leaves auto_refresh alone.
void LoadTypeFilterSettings(TypeFilter& filter);

// Section general except printer: the saved directory, the margins, the
// options clear_after, no_form_feed, reset_dir, and the filter's
// auto_refresh.
void LoadGeneralSettings(PrintSettings& settings, TypeFilter& filter, GeneralSettings& general);

// Every valid type key of section formatting, folded to lower case, stored
// in `table` with the attributes its value gives. Leaves
// formatting_changed alone.
void LoadFormattingSection(TypeAttributesTable& table);

// The attributes that a value of section formatting gives: line numbers,
// page headers, line wrap, tab size (2 to 16, else 8), hex dump.
ListingAttributes FormattingAttributes(const FieldList& fields);

}  // namespace lw
