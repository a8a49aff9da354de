// PrinterServices: what the print run asks of the printer configuration.
// It lies with the printer configuration, below the engine that calls it.
// Each call works on the settings it is given and reports its own failures.
#pragma once

#include "platform/device/device_context.h"
#include "printer/print_settings.h"

namespace lw {

class PrinterServices {
 public:
  virtual ~PrinterServices() = default;

  // The Printer Setup dialog, run when there is no current printer.
  virtual void RunPrinterSetup(PrintSettings& settings) = 0;
  // Sets settings.area for the current printer; when the printer cannot be
  // asked, the area stays as it was (the device context then fails too).
  virtual void GetPrintableArea(PrintSettings& settings) = 0;
  // Checks settings.font against the printer `dc` (MM_TWIPS set) and sets
  // font_checked; may clear font_face when the printer lacks it.
  virtual void CheckPrinterFont(PrintSettings& settings, device::DeviceContext& dc) = 0;
  // The font dialog, run when no font is chosen; leaves font_face empty
  // when the user cancels.
  virtual void RunFontDialog(PrintSettings& settings) = 0;
};

}  // namespace lw
