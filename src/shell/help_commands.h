// The help commands: the help window on mox.hlp at its index or at a
// context, help on using help, and its close.
#pragma once

#include <string>

#include "platform/messages/message_sink.h"
#include "platform/ui/help_request.h"
#include "platform/ui/window.h"

namespace lw {

// WinHelp with help_path: true when the help window did it; false when the
// help file cannot be read, which is reported through `sink` naming the file.
bool RunHelp(MessageSink& sink, const std::string& help_path, ui::Window* owner,
             ui::HelpCommand command, int context);

// The help window's own texts from the string table.
void InstallHelpWindowTexts();

}  // namespace lw
