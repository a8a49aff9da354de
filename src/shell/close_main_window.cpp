/*
 * Closes the main window in a fixed order: the offer to save changed type attributes, the browsed
 * directory, the window size, the help window, then the window itself. If the attributes cannot be
 * saved, the close stops before the later steps run.
 */
#include "shell/close_main_window.h"

#include "attributes/type_attributes_settings.h"
#include "common/message_ids.h"
#include "common/report_message.h"
#include "common/settings_not_saved.h"
#include "platform/resources/string_table.h"
#include "shell/general_settings.h"
#include "shell/help_commands.h"

namespace lw {

int OfferSaveFormatting(ui::Window&, MessageSink& sink, TypeAttributesTable& table,
                        const SettingsFiles& paths) {
  if (!table.formatting_changed) return 1;
  std::string caption = LoadString(kMsgProductName).value_or("");
  MessageAnswer answer = ReportMessage(sink, nullptr, kMsgSaveFormatting, caption.c_str(),
                                       TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo));
  // The save is tried only after Yes, since || stops at the first true operand. Another answer
  // goes on without saving.
  if (answer != MessageAnswer::kYes || SaveTypeAttributes(paths, table)) return 1;
  ReportSettingsNotSaved(sink, paths.settings_path);
  return 0;
}

void CloseMainWindow(Subsystems& subsystems, ui::Window& window) {
  ProgramContext& context = subsystems.context();
  const SettingsFiles& paths = context.files;
  if (!OfferSaveFormatting(window, context.sink, context.type_attributes, paths)) return;
  if (!subsystems.OnRemovableVolume()) {
    std::string directory = subsystems.BrowsedDirectory();
    if (!directory.empty()) SaveCurrentDirectory(paths, directory);
  }
  if (auto size = window.GetWindowSize()) SaveWindowSize(paths, *size);
  // Help is told to quit while the window passed as its owner still exists.
  RunHelp(context.sink, context.files.help_path, &window, ui::HelpCommand::kQuit, 0);
  // Cleared before Destroy, so code reaching the window through the context does not find one that
  // is going.
  context.main_window.main_window = nullptr;
  window.Destroy();
}

}  // namespace lw
