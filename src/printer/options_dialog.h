// The options dialog (OPTIONS_DLG): clear the selection after printing,
// print form feeds, restart in the same directory, read text as UTF-8.
#pragma once

#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/dialog_procedure.h"
#include "printer/print_settings.h"

namespace lw {

// OPTIONSDLGPROC. OK applies the four check boxes and writes nothing;
// Save applies them and writes them (general clear_after, no_form_feed,
// reset_dir, utf8), reporting a failed write; Cancel changes nothing more.
// Escape (command 2) does nothing.
class OptionsProcedure final : public ui::DialogProcedure {
 public:
  // Save writes to the settings file `paths`.
  OptionsProcedure(MessageSink& sink, PrintOptions& options, const SettingsFiles& paths)
      : sink_(sink), options_(options), paths_(paths) {}

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

 private:
  void Apply(ui::Window& dialog);

  MessageSink& sink_;
  PrintOptions& options_;
  const SettingsFiles& paths_;
};

// RunOptionsDialog: OPTIONS_DLG over `owner`.
void RunOptionsDialog(ui::Window* owner, MessageSink& sink, PrintOptions& options,
                      const SettingsFiles& paths);

}  // namespace lw
