/*
 * Starts the set-up function of a printer's driver, or tells the user why there is none to start.
 */
#include "printer/driver_setup.h"

#include "common/report_message.h"
#include "platform/device/driver_registry.h"

namespace lw {

int RunDriverSetup(void* owner, MessageSink& sink, const device::DriverRegistry& drivers,
                   const PrinterRecord& printer) {
  // Serves the error message alone; the registry is asked for the name without the suffix.
  std::string library = printer.driver_name + ".DRV";
  int error_code = 0;
  const device::Driver* driver = drivers.Load(printer.driver_name, error_code);
  if (!driver) {
    ReportMessage(sink, nullptr, kMsgCannotLoadDriver, nullptr, TaskModal(MessageIcon::kError),
                  library, error_code);
    return 0;
  }
  // An empty device_mode is a driver without settings, hence information and not an error.
  if (!driver->device_mode) {
    ReportMessage(sink, nullptr, kMsgTextPrinterNoSetup, nullptr,
                  TaskModal(MessageIcon::kInformation));
    return 0;
  }
  return driver->device_mode(owner, printer.device_name, printer.port_name);
}

}  // namespace lw
