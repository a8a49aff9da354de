#include "common/settings_not_saved.h"

#include "common/report_message.h"

namespace lw {

void ReportSettingsNotSaved(const std::string& file) {
  MessageBeep();
  ReportMessage(nullptr, kMsgCannotSaveSettings, nullptr, TaskModal(MessageIcon::kError),
                NameArg{file});
}

}  // namespace lw
