/*
 * Runs the Printer Setup and font dialogs over the main window during a print run, each under a
 * Pause that lasts until its dialog returns.
 */
#include "shell/desktop_printer_services.h"

#include "printer/font_dialog.h"
#include "printer/printer_setup_dialog.h"

namespace lw {

void DesktopPrinterServices::RunPrinterSetup(PrintSettings& settings) {
  PrintWait::Pause pause(wait_);
  lw::RunPrinterSetup(&main_, sink_, drivers_, settings, paths_);
}

void DesktopPrinterServices::RunFontDialog(PrintSettings& settings) {
  PrintWait::Pause pause(wait_);
  lw::RunFontDialog(&main_, sink_, drivers_, settings, faces_, paths_);
}

}  // namespace lw
