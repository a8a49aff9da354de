// Section formatting of the settings file: the type attributes table read at
// start-up and saved whole from the type attributes editor or at close.
#pragma once

#include "attributes/type_attributes_table.h"
#include "common/local_heap.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/profile/parse_field_list.h"

namespace lw {

// Every valid type key of section formatting, folded to lower case, stored
// in `table` with the attributes its value gives. Leaves
// formatting_changed alone.
void LoadFormattingSection(const SettingsFiles& paths, MessageSink& sink, LocalHeap& heap,
                           TypeAttributesTable& table);

// The attributes that a value of section formatting gives: line numbers,
// page headers, line wrap, tab size (2 to 16, else 8), hex dump, highlight
// (on when the value has no sixth field).
ListingAttributes FormattingAttributes(const FieldList& fields);

// Section formatting, whole and in one write: one key per used entry in slot
// order with "%c,%c,%c,%d,%c,%c" (line numbers, page headers, line wrap, tab
// size, hex dump, highlight). Without entries the section is only deleted.
// Under the hourglass. 1 when written, else 0 (the file is then unchanged).
int SaveTypeAttributes(const SettingsFiles& paths, const TypeAttributesTable& table);

}  // namespace lw
