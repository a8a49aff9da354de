// The report of a settings write that failed in a dialog: a beep and the
// message naming the file, with the dialog left open for another try.
#pragma once

#include <string>

#include "platform/messages/message_sink.h"

namespace lw {

// Beeps and reports "Cannot save the settings to\n<file>" as an error
// through `sink`.
void ReportSettingsNotSaved(MessageSink& sink, const std::string& file);

}  // namespace lw
