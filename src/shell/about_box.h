// The About box: the product name, the version and the icon.
#pragma once

#include <string>

#include "platform/ui/dialog_procedure.h"

namespace lw {

// The version as the About box shows it: "%d.%02d.%03d" of the program's
// three version numbers (2.01.009).
std::string AboutVersionText();

// ABOUTDLGPROC.
class AboutProcedure final : public ui::DialogProcedure {
 public:
  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;
};

// Runs ABOUT_DLG over `owner`.
void ShowAbout(ui::Window& owner);

}  // namespace lw
