/*
 * Runs the help commands and hands the help window its texts. The file is tested before the help
 * window is asked, so that the user gets a message naming the path.
 */
#include "shell/help_commands.h"

#include <unistd.h>

#include "common/message_ids.h"
#include "common/report_message.h"
#include "platform/resources/string_table.h"
#include "platform/ui/run_dialog.h"
#include "platform/ui/window_system.h"

namespace lw {

bool RunHelp(MessageSink& sink, const std::string& path, ui::Window* owner, ui::HelpCommand command,
             int context) {
  // Only these two commands are stopped by an unreadable file; the others reach ui::Help whatever
  // its state.
  bool needs_file = command == ui::HelpCommand::kIndex || command == ui::HelpCommand::kContext;
  if (needs_file && ::access(path.c_str(), R_OK) != 0) {
    MessageBeep(sink);
    ReportMessage(sink, nullptr, kMsgCannotOpenHelp, nullptr, TaskModal(MessageIcon::kError),
                  NameArg{path});
    return false;
  }
  return ui::Help(owner, path, command, context);
}

void InstallHelpWindowTexts() {
  ui::WindowSystem* system = ui::CurrentWindowSystem();
  // Without a window system there is nothing to take the texts.
  if (!system) return;
  system->SetHelpWindowTexts(
      {LoadString(kStrHelpTitle).value_or(""), LoadString(kStrHelpContents).value_or(""),
       LoadString(kStrHelpBack).value_or(""), LoadString(kStrHelpForward).value_or("")});
}

}  // namespace lw
