#include "printer/options_dialog.h"

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/settings_not_saved.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/notifications.h"
#include "platform/ui/run_dialog.h"
#include "printer/printer_settings_writers.h"

namespace lw {

int OptionsProcedure::init(ui::Window& dialog) {
  dialog.CheckButton(kOptionClearAfter, options_.clear_after);
  dialog.CheckButton(kOptionNoFormFeed, options_.no_form_feed);
  dialog.CheckButton(kOptionResetDir, options_.reset_dir);
  dialog.SetFocusItem(kOptionClearAfter);
  return 1;
}

void OptionsProcedure::Apply(const ui::Window& dialog) {
  auto on = [&](int id) -> std::int16_t {
    return dialog.IsButtonChecked(id) == ui::BST_CHECKED ? 1 : 0;
  };
  options_.clear_after = on(kOptionClearAfter);
  options_.no_form_feed = on(kOptionNoFormFeed);
  options_.reset_dir = on(kOptionResetDir);
}

int OptionsProcedure::command(ui::Window& dialog, int id, int) {
  switch (id) {
    case kIdOk:
      Apply(dialog);
      dialog.EndDialog(1);
      return 1;
    case kIdCancel:
      dialog.EndDialog(0);
      return 1;
    case kIdSave:
      Apply(dialog);
      if (!SaveOptions(options_)) ReportSettingsNotSaved(CurrentSettingsFiles().settings_path);
      return 1;
    default:
      return 0;
  }
}

void RunOptionsDialog(ui::Window* owner, PrintOptions& options) {
  OptionsProcedure procedure(options);
  ui::RunDialog(kStrOptionsDlg, owner, procedure);
}

}  // namespace lw
