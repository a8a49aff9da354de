// WNDPROC: the main window's procedure. Activation rescans the directory,
// the close goes through CloseMainWindow, the session's end offers to save
// the type attributes, font and driver set-up changes make the printer font
// be checked again, dropped files join the selection list, and commands go
// to DispatchCommand.
#pragma once

#include "platform/ui/dialog_procedure.h"
#include "shell/subsystems.h"

namespace lw {

class WindowProcedure final : public ui::MainWindowProcedure {
 public:
  explicit WindowProcedure(Subsystems& subsystems) : subsystems_(subsystems) {}

  Subsystems& subsystems() { return subsystems_; }

  bool command(ui::Window& window, int id, ui::ControlEvent event) override;
  bool close(ui::Window& window) override;
  // Rescans unless the directory is on a removable volume, a print run is
  // under way, the window is minimised, or a browser command or rescan is
  // under way.
  void activate(ui::Window& window) override;
  void query_end_session(ui::Window& window) override;
  void devmode_change(ui::Window& window) override;
  void font_change(ui::Window& window) override;
  // Drops are taken while no print run or browser command is under way.
  bool accepts_drop(ui::Window& window) override;
  void drop_files(ui::Window& window, const std::vector<std::string>& paths) override;

 private:
  Subsystems& subsystems_;
};

}  // namespace lw
