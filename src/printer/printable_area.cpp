/*
 * Finds how much of the page a printer can print on, in twips. GetPrintableArea opens an
 * information context and sets its mapping to twips; PrintableAreaOf then takes the saved entry if
 * it is valid and asks the device otherwise.
 */
#include "printer/printable_area.h"

#include "common/report_message.h"
#include "platform/device/driver_registry.h"
#include "platform/ui/wait_cursor.h"
#include "printer/printer_settings_readers.h"

namespace lw {

void GetPrintableArea(MessageSink& sink, const device::DriverRegistry& drivers,
                      const SettingsFiles& paths, const PrinterRecord& printer, PrintableArea& area,
                      const device::JobOptions& job) {
  ScopedWait wait;
  std::unique_ptr<device::DeviceContext> context =
      device::CreateIC(drivers, printer.driver_name, printer.device_name, printer.port_name, job);
  if (!context) {
    ReportMessage(sink, nullptr, kMsgNoPrinterIC, nullptr, MessageStyle{MessageIcon::kError});
    return;
  }
  context->SetMapMode(device::MM_TWIPS);
  area = PrintableAreaOf(paths, printer, *context);
}

PrintableArea PrintableAreaOf(const SettingsFiles& paths, const PrinterRecord& printer,
                              device::DeviceContext& context) {
  PrintableArea area;
  if (ReadPrintableArea(paths, printer.device_name, area)) return area;

  // MM_TWIPS has y up, so the page's bottom right corner is (HORZRES, -VERTRES).
  device::Point corner{context.GetDeviceCaps(device::HORZRES),
                       -context.GetDeviceCaps(device::VERTRES)};
  // The conversion needs MM_TWIPS already set on the context. Negating VERTRES makes the height
  // come out positive: at 600 pixels per inch, (4800, -6000) becomes (11520, 14400).
  context.DPtoLP(std::span<device::Point>(&corner, 1));
  area.printable_width = corner.x;
  area.printable_height = corner.y;
  return area;
}

}  // namespace lw
