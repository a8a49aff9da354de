#include "common/settings_not_saved.h"

#include "common/report_message.h"

namespace lw {

void ReportSettingsNotSaved(const std::string& file) {
  MessageBeep(0);
  ReportMessage(nullptr, kMsgCannotSaveSettings, nullptr, MB_TASKMODAL | MB_ICONHAND, file);
}

}  // namespace lw
