// The Printer Setup dialog (PRT_SETUP_DLG): the choice of the current
// printer among the installed ones, its driver's set-up and its reverse
// print order.
#pragma once

#include "platform/device/driver_registry.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/dialog_procedure.h"
#include "printer/print_settings.h"
#include "printer/printer_list.h"

namespace lw {

// PRTSETUPDLGPROC. A selection change makes its printer the current one at
// once; OK saves the choice and the printer's reverse order and has the
// font checked again; Cancel saves nothing and keeps the printer last
// selected, and the font is checked again when that printer is not the
// one the dialog opened with. After a driver set-up that saved a change,
// the list and the current printer's port are read afresh and the main
// window hears of it (WM_DEVMODECHANGE). Escape (command 2) does nothing.
class PrinterSetupProcedure final : public ui::DialogProcedure {
 public:
  // The printer list and the saved choice come from the settings file `paths`;
  // the Setup button runs the set-up of the printer's driver in `drivers`.
  PrinterSetupProcedure(MessageSink& sink, const device::DriverRegistry& drivers,
                        PrintSettings& settings, const SettingsFiles& paths);

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

 private:
  // FillPrinterList: every installed printer into list 5000, the current
  // one selected with its reverse order, OK and Setup enabled when it is
  // listed.
  void FillPrinterList(ui::Window& dialog);
  // The printer record of the selected entry; none when nothing is
  // selected.
  const PrinterRecord* SelectedPrinter(ui::Window& dialog);
  void RunSetup(ui::Window& dialog);
  bool Ok(ui::Window& dialog);

  MessageSink& sink_;
  const device::DriverRegistry& drivers_;
  PrintSettings& settings_;
  const SettingsFiles& paths_;
  PrinterList printers_;
  PrinterRecord opened_with_;
};

// RunPrinterSetup: PRT_SETUP_DLG over `owner`; its result is the current
// printer of `settings`.
void RunPrinterSetup(ui::Window* owner, MessageSink& sink, const device::DriverRegistry& drivers,
                     PrintSettings& settings, const SettingsFiles& paths);

}  // namespace lw
