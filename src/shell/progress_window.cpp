/*
 * Passes the window's Cancel on to its callback and answers false for other commands.
 */
#include "shell/progress_window.h"

#include "common/control_ids.h"

namespace lw {

bool ProgressProcedure::command(ui::Window&, int id, ui::ControlEvent) {
  if (id != kProgressCancel) return false;
  if (on_cancel_) on_cancel_();
  return true;
}

}  // namespace lw
