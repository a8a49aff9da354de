// The PDF printer's set-up (PDF_SETUP_DLG): paper, orientation, the
// unprintable border, pages per sheet (1, 2 or 4) and the output folder,
// kept in devices.ini.
#pragma once

#include <string>

#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/dialog_procedure.h"

namespace lw {

// PDFSETUPDLGPROC. The border is shown and typed in inches. OK refuses a
// border that is not a number from 0 to 2 inches, and a folder that cannot
// be made or written, each with its message and the focus on its field;
// else it writes the printer's section of devices.ini, reporting a failed
// write, and ends with 1. Browse... lets the user pick the folder. Escape
// (command 2) does nothing.
class PdfSetupProcedure final : public ui::DialogProcedure {
 public:
  PdfSetupProcedure(MessageSink& sink, const SettingsFiles& files, std::string device,
                    std::string folder, device::PdfPageSettings settings);

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

 private:
  bool Ok(ui::Window& dialog);

  MessageSink& sink_;
  const SettingsFiles& files_;
  std::string device_;
  std::string folder_;
  device::PdfPageSettings settings_;
};

// The set-up of PDF printer `device` whose port is `port`, kept in the
// devices.ini of `files`, over `owner`: 1 when a set-up was saved.
int RunPdfSetup(ui::Window* owner, MessageSink& sink, const SettingsFiles& files,
                const std::string& device, const std::string& port);

}  // namespace lw
