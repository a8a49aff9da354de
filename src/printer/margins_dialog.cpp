#include "printer/margins_dialog.h"

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "common/settings_not_saved.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/notifications.h"
#include "platform/ui/run_dialog.h"
#include "printer/printer_settings_writers.h"

namespace lw {
namespace {

Margins Checked(const ui::Window& dialog) {
  auto on = [&](int id) -> std::int16_t {
    return dialog.IsButtonChecked(id) == ui::BST_CHECKED ? 1 : 0;
  };
  return Margins{on(kMarginLeft), on(kMarginRight), on(kMarginTop), on(kMarginBottom)};
}

}  // namespace

int MarginsProcedure::init(ui::Window& dialog) {
  dialog.CheckButton(kMarginTop, margins_.margin_top);
  dialog.CheckButton(kMarginBottom, margins_.margin_bottom);
  dialog.CheckButton(kMarginLeft, margins_.margin_left);
  dialog.CheckButton(kMarginRight, margins_.margin_right);
  dialog.SetFocusItem(kMarginTop);
  return 1;
}

int MarginsProcedure::command(ui::Window& dialog, int id, int) {
  switch (id) {
    case kIdOk:
      margins_ = Checked(dialog);
      dialog.EndDialog(1);
      return 1;
    case kIdCancel:
      dialog.EndDialog(0);
      return 1;
    case kIdSave:
      if (!SaveMargins(Checked(dialog))) {
        ReportSettingsNotSaved(CurrentSettingsFiles().settings_path);
      }
      return 1;
    default:
      return 0;
  }
}

void RunMarginsDialog(ui::Window* owner, Margins& margins) {
  MarginsProcedure procedure(margins);
  ui::RunDialog(kStrMarginsDlg, owner, procedure);
}

}  // namespace lw
