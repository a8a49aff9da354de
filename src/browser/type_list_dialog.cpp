/*
 * Edits the type filter through a working copy. Opening the dialog fills its controls from the
 * live filter, and both OK and Save read them back into the copy before they use it. OK then
 * commits the copy and ends the dialog with 1, upon which the main window's boxes are set before
 * the directory is read again.
 */
#include "browser/type_list_dialog.h"

#include <string>

#include "browser/file_list.h"
#include "browser/type_filter_boxes.h"
#include "browser/type_filter_settings.h"
#include "common/control_ids.h"
#include "common/report_message.h"
#include "common/settings_not_saved.h"
#include "common/type_key.h"
#include "platform/ascii_case.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"

namespace lw {
namespace {

// The most characters a key field accepts, the same bound that TypeFilterEntry::key has.
constexpr int kKeyLength = 4;

// A type key that section select can hold as a key of its own.
bool IsStorableTypeKey(std::string_view key) {
  return IsTypeKey(key) && key.find('=') == std::string_view::npos;
}

}  // namespace

int ReadTypeListDialog(ui::Window& dialog, MessageSink& sink, TypeFilter& working) {
  for (int i = 0; i < kTypeFilterEntries; ++i) {
    TypeFilterEntry& entry = working.entries[static_cast<std::size_t>(i)];
    const int field = kTypeListFirstKey + i;
    // Keys are matched against lower-cased names.
    entry.key = AsciiLowerCase(dialog.item(field).text());
    // An empty field leaves the entry unused. Its check box is not read, and saving skips the
    // entry.
    if (entry.key.empty()) continue;
    if (!IsStorableTypeKey(entry.key)) {
      ReportMessage(sink, nullptr, kMsgInvalidFileType, nullptr, TaskModal(MessageIcon::kWarning),
                    entry.key);
      // By now `working` holds the rejected key and the new values of the fields before it.
      // Callers must not use it after a 0; the next read starts over from the first field.
      dialog.item(field).focus();
      return 0;
    }
    entry.default_active = dialog.check(kTypeListFirstBox + i).checked() ? 1 : 0;
  }
  working.auto_refresh = dialog.check(kTypeListAutoRefresh).checked() ? 1 : 0;
  working.show_all = dialog.check(kTypeListShowAll).checked() ? 1 : 0;
  return 1;
}

void CommitTypeListDialog(const TypeFilter& working, TypeFilter& filter) {
  for (std::size_t i = 0; i < filter.entries.size(); ++i) {
    const TypeFilterEntry& from = working.entries[i];
    // The live state is taken from the default, since init sets `active` in the working copy to 0
    // and the dialog never reads it back.
    filter.entries[i] = {from.key, from.default_active, from.default_active};
  }
  filter.show_all = working.show_all;
  filter.auto_refresh = working.auto_refresh;
}

int SaveTypeFilter(ui::Window&, MessageSink& sink, const TypeFilter& working,
                   const SettingsFiles& paths) {
  if (SaveTypeFilterSettings(paths, working)) return 1;
  ReportSettingsNotSaved(sink, paths.settings_path);
  return 0;
}

bool TypeListProcedure::init(ui::Window& dialog) {
  // The live state goes into the copy's default. A type that starts checked but is switched off in
  // the main window opens unchecked here, and OK makes that its new default.
  working_ = TypeFilter{};
  for (int i = 0; i < kTypeFilterEntries; ++i) {
    const TypeFilterEntry& entry = filter_.entries[static_cast<std::size_t>(i)];
    // The box's state as the main window shows it now.
    working_.entries[static_cast<std::size_t>(i)] = {entry.key, entry.active, 0};
    dialog.item(kTypeListFirstKey + i).set_text(entry.key);
    dialog.check(kTypeListFirstBox + i).set_checked(entry.active);
    dialog.edit(kTypeListFirstKey + i).limit_text(kKeyLength);
  }
  working_.show_all = filter_.show_all;
  working_.auto_refresh = filter_.auto_refresh;
  dialog.check(kTypeListShowAll).set_checked(filter_.show_all);
  dialog.check(kTypeListAutoRefresh).set_checked(filter_.auto_refresh);
  dialog.item(kTypeListFirstKey).focus();
  return true;
}

bool TypeListProcedure::command(ui::Window& dialog, int id, ui::ControlEvent event) {
  if (event != ui::ControlEvent::kClicked) return false;
  switch (id) {
    case kIdOk:
      // After a rejected key the dialog stays open for correction, and the click still counts as
      // handled.
      if (ReadTypeListDialog(dialog, sink_, working_)) {
        CommitTypeListDialog(working_, filter_);
        dialog.EndDialog(1);
      }
      return true;
    case kIdCancel:
      dialog.EndDialog(0);
      return true;
    // Save does not touch the live filter. A Cancel after it leaves the new settings in the file
    // while the running program keeps its old filter.
    case kIdSave:
      if (ReadTypeListDialog(dialog, sink_, working_))
        SaveTypeFilter(dialog, sink_, working_, paths_);
      return true;
    default:
      return false;
  }
}

void RunTypeListDialog(ui::Window& window, MessageSink& sink, BrowserState& state,
                       const SettingsFiles& paths) {
  TypeListProcedure procedure(sink, state.filter, paths);
  // Cancel ends the dialog with 0, so neither the boxes nor the directory listing are touched.
  if (ui::RunDialog(kStrTypeListDlg, &window, procedure) > 0) {
    ApplyTypeFilter(window, state.filter);
    RescanDirectory(window, state);
  }
}

}  // namespace lw
