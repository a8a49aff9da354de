// The print run's printer services over the printer configuration: the
// printable area and the font check. The Printer Setup and font dialogs
// belong to the desktop program, which overrides them; here they leave the
// settings as they are, so a run without a printer or a font does not start.
#pragma once

#include "printer/printer_services.h"

namespace lw {

class ConfiguredPrinterServices : public PrinterServices {
 public:
  void RunPrinterSetup(PrintSettings&) override {}
  void GetPrintableArea(PrintSettings& settings) override;
  void CheckPrinterFont(PrintSettings& settings, device::DeviceContext& dc) override;
  void RunFontDialog(PrintSettings&) override {}
};

}  // namespace lw
