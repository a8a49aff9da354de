// The print run's printer services in the desktop program: the printer
// configuration's printable area and font check, and the Printer Setup and
// font dialogs over the main window when the run needs a printer or a font.
#pragma once

#include "platform/ui/window.h"
#include "printer/configured_printer_services.h"
#include "shell/print_wait.h"

namespace lw {

class DesktopPrinterServices final : public ConfiguredPrinterServices {
 public:
  DesktopPrinterServices(ui::Window& main, PrintWait& wait, MessageSink& sink,
                         const device::DriverRegistry& drivers, DeviceFaceTable& faces,
                         const SettingsFiles& paths)
      : ConfiguredPrinterServices(sink, drivers, faces, paths), main_(main), wait_(wait) {}

  // Each dialog runs with the run's hourglass lifted.
  void RunPrinterSetup(PrintSettings& settings) override;
  void RunFontDialog(PrintSettings& settings) override;

 private:
  ui::Window& main_;
  PrintWait& wait_;
};

}  // namespace lw
