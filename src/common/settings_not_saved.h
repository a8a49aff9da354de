// The report of a settings write that failed in a dialog: a beep and the
// message naming the file, with the dialog left open for another try.
#pragma once

#include <string>

namespace lw {

// Beeps and reports "Cannot save the settings to\n<file>" as an error.
void ReportSettingsNotSaved(const std::string& file);

}  // namespace lw
