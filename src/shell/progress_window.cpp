#include "shell/progress_window.h"

#include "common/control_ids.h"

namespace lw {

int ProgressProcedure::command(ui::Window&, int id, int) {
  if (id != kProgressCancel) return 0;
  if (on_cancel_) on_cancel_();
  return 1;
}

int ProgressProcedure::close(ui::Window&) {
  return 1;
}

}  // namespace lw
