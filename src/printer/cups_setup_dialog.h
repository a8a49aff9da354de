// A CUPS queue's set-up (CUPS_SETUP_DLG): its paper sizes by the names the
// server gives people, two-sided printing where the queue offers it, the
// copies, pages per sheet (1, 2 or 4) and the orientation. The driver saves the choice as the
// user's lpoptions.
#pragma once

#include <string>

#include "platform/device/cups/cups_driver.h"
#include "platform/device/cups/cups_setup.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/dialog_procedure.h"

namespace lw {

// CUPSSETUPDLGPROC: shows `setup` and, on OK, puts the user's choice into
// it and ends with 1; copies that are no number from 1 to 9999 are refused
// with their message and the focus on the field. A queue that lists no paper sizes, or no two-sided
// printing, shows that box disabled; orientations the queue does not take
// are disabled. Escape (command 2) does nothing.
class CupsSetupProcedure final : public ui::DialogProcedure {
 public:
  // Refusals are reported to `sink`.
  CupsSetupProcedure(MessageSink& sink, std::string queue, device::cups::CupsSetup& setup);

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

 private:
  // False, the dialog staying open, when the copies are refused.
  bool Ok(ui::Window& dialog);

  MessageSink& sink_;
  std::string queue_;
  device::cups::CupsSetup& setup_;
  bool landscape_at_open_ = false;
};

// The driver's set-up dialog: CUPS_SETUP_DLG over `owner`; 1 for OK.
int EditCupsSetup(ui::Window* owner, MessageSink& sink, const std::string& queue,
                  device::cups::CupsSetup& setup);

// Tells the user why a queue's set-up could not be shown or kept: the
// server that cannot be reached, the printer it does not know, or the
// set-up that could not be saved.
void ReportCupsSetupFailure(MessageSink& sink, device::cups::CupsSetupFailure failure,
                            const std::string& queue);

}  // namespace lw
