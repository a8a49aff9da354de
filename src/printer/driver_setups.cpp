/*
 * Binds the set-up dialogs to the callbacks through which the drivers call them, so that the
 * drivers need not know the dialogs.
 */
#include "printer/driver_setups.h"

#include "platform/device/cups/cups_driver.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/ui/window.h"
#include "printer/cups_setup_dialog.h"
#include "printer/pdf_setup_dialog.h"

namespace lw {

device::DriverSetups DialogDriverSetups(MessageSink& sink) {
  device::DriverSetups setups;
  setups.pdf = [&sink](void* owner, const SettingsFiles& files, const std::string& device,
                       const std::string& port) {
    // The cast back from void* adjusts nothing, so the owner must have been passed as a ui::Window
    // pointer, not as one to a derived class. Null stays null.
    return RunPdfSetup(static_cast<ui::Window*>(owner), sink, files, device, port);
  };
  setups.cups.editor = [&sink](void* owner, const std::string& queue,
                               device::cups::CupsSetup& setup) {
    return EditCupsSetup(static_cast<ui::Window*>(owner), sink, queue, setup);
  };
  setups.cups.reporter = [&sink](device::cups::CupsSetupFailure failure, const std::string& queue) {
    ReportCupsSetupFailure(sink, failure, queue);
  };
  return setups;
}

}  // namespace lw
