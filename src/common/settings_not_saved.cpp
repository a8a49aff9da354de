/*
 * Beeps first, since ReportMessage makes no sound; the null text selects the string table's entry.
 */
#include "common/settings_not_saved.h"

#include "common/report_message.h"

namespace lw {

void ReportSettingsNotSaved(MessageSink& sink, const std::string& file) {
  MessageBeep(sink);
  ReportMessage(sink, nullptr, kMsgCannotSaveSettings, nullptr, TaskModal(MessageIcon::kError),
                NameArg{file});
}

}  // namespace lw
