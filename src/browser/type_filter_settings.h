// Section select of the settings file and the filter's auto_refresh flag in
// section general: read at start-up, saved from the type list dialog.
#pragma once

#include "browser/type_filter.h"
#include "common/local_heap.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"

namespace lw {

// Up to eight type keys of section select in file order, each giving its
// entry's key and both flags, and the key * giving show_all. Without any
// key: show_all on and no types. The keys fill the first entries, or the
// entries general type_boxes names for them when it names one distinct
// entry for each. Leaves auto_refresh alone.
void LoadTypeFilterSettings(const SettingsFiles& paths, MessageSink& sink, LocalHeap& heap,
                            TypeFilter& filter);

// general auto_refresh, on by default.
void LoadAutoRefresh(const SettingsFiles& paths, TypeFilter& filter);

// Section select, whole and in one write, from the dialog's working copy:
// each entry that has a key as key = y or n (its default_active) in entry
// order, then * = show_all; then general type_boxes, the entry (from 1) of
// each key, when the keys do not fill the first entries (else it is
// removed), and general auto_refresh. Under the hourglass.
// 1 when every write succeeded, else 0.
int SaveTypeFilterSettings(const SettingsFiles& paths, const TypeFilter& working);

}  // namespace lw
