// The font dialog (FONT_DLG): a fixed-pitch face of the current printer
// and its size, remembered per printer.
#pragma once

#include "platform/device/device_context.h"
#include "platform/device/driver_registry.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/dialog_procedure.h"
#include "printer/device_faces.h"
#include "printer/print_settings.h"

namespace lw {

// SELECTFONTDLGPROC over an information context of the current printer
// (MM_TWIPS). It opens at the saved font, else at the printer's first face
// and 10 points. The window manager's close is refused (the dialog ends only
// through OK or Cancel) and Escape (command 2) does nothing. OK refuses a
// size that is not a positive number with message 16, and one too large
// for a listing across the printer's page with message 15, and keeps the
// dialog open with the focus on the size, as it does when the choice
// cannot be saved.
class FontDialogProcedure final : public ui::DialogProcedure {
 public:
  FontDialogProcedure(MessageSink& sink, PrintSettings& settings, device::DeviceContext& context,
                      const DeviceFaceTable& faces, const SettingsFiles& paths);

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

  // FillSizeList: the sizes of the face selected in the face box; the
  // first one selected when no height is set, else the height's points as
  // the size text, listed or not.
  void FillSizeList(ui::Window& dialog);

 private:
  bool Ok(ui::Window& dialog);

  MessageSink& sink_;
  PrintSettings& settings_;
  device::DeviceContext& context_;
  const DeviceFaceTable& faces_;
  const SettingsFiles& paths_;  // the settings file
};

// RunFontDialog: opens an information context on the current printer with
// one of `drivers`
// (message 11 and no dialog when there is none), checks the font against
// it unless that was done, and runs FONT_DLG over `owner`. `faces` is the
// device face table kept for the run of the program.
void RunFontDialog(ui::Window* owner, MessageSink& sink, const device::DriverRegistry& drivers,
                   PrintSettings& settings, DeviceFaceTable& faces, const SettingsFiles& paths);

}  // namespace lw
