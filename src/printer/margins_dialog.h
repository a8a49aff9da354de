// The margins dialog (MARGINS_DLG): which sides of the page to keep clear.
#pragma once

#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/dialog_procedure.h"
#include "printer/print_settings.h"

namespace lw {

// MARGINSDLGPROC. OK applies the four check boxes to the running program
// and writes nothing; Save writes them (general margins, left, right, top,
// bottom) and leaves the running program's margins as they are, reporting
// a failed write; Cancel changes nothing. Escape (command 2) does nothing.
class MarginsProcedure final : public ui::DialogProcedure {
 public:
  // Save writes to the settings file `paths`.
  MarginsProcedure(MessageSink& sink, Margins& margins, const SettingsFiles& paths)
      : sink_(sink), margins_(margins), paths_(paths) {}

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

 private:
  MessageSink& sink_;
  Margins& margins_;
  const SettingsFiles& paths_;
};

// RunMarginsDialog: MARGINS_DLG over `owner`.
void RunMarginsDialog(ui::Window* owner, MessageSink& sink, Margins& margins,
                      const SettingsFiles& paths);

}  // namespace lw
