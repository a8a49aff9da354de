// The "Printing..." window (PRINT_DLG) of a print run: modeless, with its
// Cancel as the only way to end it early.
#pragma once

#include <functional>

#include "platform/ui/dialog_procedure.h"

namespace lw {

// PRINTDLGPROC. Cancel (903), whatever its event, runs `on_cancel`,
// which stops the run and takes the window down; the window manager's
// close presses Cancel. Escape (command 2) does nothing: a stray key must
// not end the print.
class ProgressProcedure final : public ui::DialogProcedure {
 public:
  explicit ProgressProcedure(std::function<void()> on_cancel) : on_cancel_(std::move(on_cancel)) {}

  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

 private:
  std::function<void()> on_cancel_;
};

}  // namespace lw
