#include "printer/driver_setups.h"

#include "platform/device/cups/cups_driver.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/ui/window.h"
#include "printer/cups_setup_dialog.h"
#include "printer/pdf_setup_dialog.h"

namespace lw {

void InstallDriverSetups(MessageSink& sink) {
  device::SetPdfSetup([&sink](void* owner, const std::string& device, const std::string& port) {
    return RunPdfSetup(static_cast<ui::Window*>(owner), sink, device, port);
  });
  device::cups::SetCupsSetupEditor(
      [&sink](void* owner, const std::string& queue, device::cups::CupsSetup& setup) {
        return EditCupsSetup(static_cast<ui::Window*>(owner), sink, queue, setup);
      });
  device::cups::SetCupsSetupReporter(
      [&sink](device::cups::CupsSetupFailure failure, const std::string& queue) {
        ReportCupsSetupFailure(sink, failure, queue);
      });
}

}  // namespace lw
