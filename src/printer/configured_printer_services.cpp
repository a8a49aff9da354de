/*
 * Passes the references given at construction, together with the current printer's settings, to
 * the free functions that do the work.
 */
#include "printer/configured_printer_services.h"

#include "printer/printable_area.h"

namespace lw {

void ConfiguredPrinterServices::GetPrintableArea(PrintSettings& settings) {
  // The `lw::` is needed: unqualified, the name would find this member instead of the free
  // function.
  lw::GetPrintableArea(sink_, drivers_, paths_, settings.current_printer, settings.area,
                       settings.job);
}

void ConfiguredPrinterServices::CheckPrinterFont(PrintSettings& settings,
                                                 device::DeviceContext& dc) {
  lw::CheckPrinterFont(paths_, settings.current_printer, dc, settings.font, faces_);
}

}  // namespace lw
