#include "shell/close_main_window.h"

#include "attributes/type_attributes_settings.h"
#include "common/message_ids.h"
#include "common/report_message.h"
#include "common/settings_not_saved.h"
#include "platform/profile/file_paths.h"
#include "platform/resources/string_table.h"
#include "shell/general_settings.h"
#include "shell/help_commands.h"

namespace lw {

int OfferSaveFormatting(ui::Window&, TypeAttributesTable& table) {
  if (!table.formatting_changed) return 1;
  std::string caption = LoadString(kMsgProductName).value_or("");
  MessageAnswer answer = ReportMessage(nullptr, kMsgSaveFormatting, caption.c_str(),
                                       TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo));
  if (answer != MessageAnswer::kYes || SaveTypeAttributes(table)) return 1;
  ReportSettingsNotSaved(CurrentSettingsFiles().settings_path);
  return 0;
}

void CloseMainWindow(Subsystems& subsystems, ui::Window& window) {
  ProgramContext& context = subsystems.context();
  if (!OfferSaveFormatting(window, context.type_attributes)) return;
  if (!subsystems.OnRemovableVolume()) {
    std::string directory = subsystems.BrowsedDirectory();
    if (!directory.empty()) SaveCurrentDirectory(directory);
  }
  RunHelp(&window, ui::HelpCommand::kQuit, 0);
  context.main_window.main_window = nullptr;
  window.Destroy();
}

}  // namespace lw
