/*
 * Lets the user switch the four page margins on or off. OK and Save both read the check boxes
 * through Checked but differ in target: OK changes the margins in use and closes, while Save
 * writes the settings file and stays open.
 */
#include "printer/margins_dialog.h"

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/settings_not_saved.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"
#include "printer/printer_settings_writers.h"

namespace lw {
namespace {

Margins Checked(ui::Window& dialog) {
  auto on = [&](int id) -> std::int16_t { return dialog.check(id).checked() ? 1 : 0; };
  // The values must follow the field order of Margins; all have one type, so the compiler would
  // not notice a swap.
  return Margins{on(kMarginLeft), on(kMarginRight), on(kMarginTop), on(kMarginBottom)};
}

}  // namespace

bool MarginsProcedure::init(ui::Window& dialog) {
  dialog.check(kMarginTop).set_checked(margins_.margin_top != 0);
  dialog.check(kMarginBottom).set_checked(margins_.margin_bottom != 0);
  dialog.check(kMarginLeft).set_checked(margins_.margin_left != 0);
  dialog.check(kMarginRight).set_checked(margins_.margin_right != 0);
  dialog.item(kMarginTop).focus();
  return true;
}

bool MarginsProcedure::command(ui::Window& dialog, int id, ui::ControlEvent) {
  switch (id) {
    case kIdOk:
      margins_ = Checked(dialog);
      dialog.EndDialog(1);
      return true;
    case kIdCancel:
      dialog.EndDialog(0);
      return true;
    case kIdSave:
      // Leaves margins_ alone, so Save followed by Cancel changes the file but not the margins in
      // use.
      if (!SaveMargins(paths_, Checked(dialog))) {
        ReportSettingsNotSaved(sink_, paths_.settings_path);
      }
      return true;
    default:
      return false;
  }
}

void RunMarginsDialog(ui::Window* owner, MessageSink& sink, Margins& margins,
                      const SettingsFiles& paths) {
  MarginsProcedure procedure(sink, margins, paths);
  // The result is not needed, as OK has already written into `margins`.
  ui::RunDialog(kStrMarginsDlg, owner, procedure);
}

}  // namespace lw
