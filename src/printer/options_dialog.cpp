/*
 * Shows four print options as check boxes and carries them back to the caller's record. init
 * copies the options into the boxes, and nothing in the record changes until OK or Save calls
 * Apply, which reads all four boxes at once. Only OK and Cancel end the dialog.
 */
#include "printer/options_dialog.h"

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/settings_not_saved.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"
#include "printer/printer_settings_writers.h"

namespace lw {

bool OptionsProcedure::init(ui::Window& dialog) {
  dialog.check(kOptionClearAfter).set_checked(options_.clear_after != 0);
  dialog.check(kOptionNoFormFeed).set_checked(options_.no_form_feed != 0);
  dialog.check(kOptionResetDir).set_checked(options_.reset_dir != 0);
  dialog.check(kOptionUtf8).set_checked(options_.utf8 != 0);
  dialog.item(kOptionClearAfter).focus();
  return true;
}

void OptionsProcedure::Apply(ui::Window& dialog) {
  auto on = [&](int id) -> std::int16_t { return dialog.check(id).checked() ? 1 : 0; };
  options_.clear_after = on(kOptionClearAfter);
  options_.no_form_feed = on(kOptionNoFormFeed);
  options_.reset_dir = on(kOptionResetDir);
  options_.utf8 = on(kOptionUtf8);
}

bool OptionsProcedure::command(ui::Window& dialog, int id, ui::ControlEvent) {
  switch (id) {
    case kIdOk:
      Apply(dialog);
      dialog.EndDialog(1);
      return true;
    case kIdCancel:
      dialog.EndDialog(0);
      return true;
    case kIdSave:
      // Save leaves the dialog open, so the options applied here stay in force even if Cancel
      // follows or the write fails.
      Apply(dialog);
      if (!SaveOptions(paths_, options_)) ReportSettingsNotSaved(sink_, paths_.settings_path);
      return true;
    default:
      return false;
  }
}

void RunOptionsDialog(ui::Window* owner, MessageSink& sink, PrintOptions& options,
                      const SettingsFiles& paths) {
  OptionsProcedure procedure(sink, options, paths);
  ui::RunDialog(kStrOptionsDlg, owner, procedure);
}

}  // namespace lw
