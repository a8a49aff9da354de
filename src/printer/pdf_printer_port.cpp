#include "printer/pdf_printer_port.h"

#include "platform/ascii_case.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/device/pdf/pdf_driver.h"

namespace lw {

void TakePdfSetUpFolder(const SettingsFiles& paths, PrinterRecord& printer) {
  // Drivers are found by name without regard to case.
  if (!AsciiEqualIgnoringCase(printer.driver_name, "PDF")) return;
  if (auto folder = device::ReadPdfOutputFolder(paths, printer.device_name)) {
    printer.port_name = device::OutputFolder(*folder);
  }
}

}  // namespace lw
