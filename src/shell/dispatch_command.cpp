#include "shell/dispatch_command.h"

#include "browser/type_filter.h"
#include "common/control_ids.h"
#include "platform/messages/message_sink.h"
#include "shell/about_box.h"
#include "shell/control_panel.h"
#include "shell/help_commands.h"
#include "shell/main_window_state.h"
#include "shell/shell_hooks.h"

namespace lw {
namespace {

// The guard of the three buttons, then the action and the focus back to
// the file list.
int GuardedButton(ui::Window& window, const ShellHooks::Command& action) {
  if (CurrentMainWindowState().printing) {
    MessageBeep();
    return 1;
  }
  {
    BrowserBusy busy;
    CallHook(action, window);
  }
  window.SetFocusItem(kFileList);
  return 1;
}

int Notify(ui::Window& window, const ShellHooks::Notify& hook, int notification) {
  BrowserBusy busy;
  return hook ? hook(window, notification) : 0;
}

// A type box clicked: its entry follows the box.
int ToggleTypeEntry(ui::Window& window, int id) {
  TypeFilter& filter = CurrentTypeFilter();
  TypeFilterEntry& entry = filter.entries[static_cast<std::size_t>(id - kFirstTypeBox)];
  entry.active = entry.active == 0 ? 1 : 0;
  if (filter.auto_refresh) {
    BrowserBusy busy;
    CallHook(CurrentShellHooks().rescan_directory, window);
  }
  return 1;
}

int ToggleShowAll(ui::Window& window) {
  TypeFilter& filter = CurrentTypeFilter();
  filter.show_all = filter.show_all ? 0 : 1;
  window.CheckMenuItem(kCmdShowAll, filter.show_all != 0);
  ShellHooks& hooks = CurrentShellHooks();
  BrowserBusy busy;
  CallHook(hooks.enable_type_boxes, window, filter.show_all == 0);
  CallHook(hooks.rescan_directory, window);
  return 1;
}

int Run(ui::Window& window, const ShellHooks::Command& action) {
  CallHook(action, window);
  return 1;
}

int RunBrowser(ui::Window& window, const ShellHooks::Command& action) {
  BrowserBusy busy;
  return Run(window, action);
}

}  // namespace

int DispatchCommand(ui::Window& window, int id, int notification) {
  ShellHooks& hooks = CurrentShellHooks();
  if (id >= kFirstTypeBox && id <= kLastTypeBox) return ToggleTypeEntry(window, id);
  switch (id) {
    case kSelectionList:
      return Notify(window, hooks.on_selection_list_notify, notification);
    case kDirectoryList:
      return Notify(window, hooks.on_directory_list_notify, notification);
    case kFileList:
      return Notify(window, hooks.on_file_list_notify, notification);
    case kSelectButton:
      return GuardedButton(window, hooks.add_selected_files);
    case kUnselectButton:
      return GuardedButton(window, hooks.remove_selected_files);
    case kPrintButton:
      return GuardedButton(window, [&hooks](ui::Window& main) {
        PrintingScope printing;
        CallHook(hooks.print_selection, main);
      });
    case kCmdOptions:
      return Run(window, hooks.run_options_dialog);
    case kCmdFont:
      return Run(window, hooks.run_font_dialog);
    case kCmdMargins:
      return Run(window, hooks.run_margins_dialog);
    case kCmdPrinterSetup:
      return Run(window, hooks.run_printer_setup);
    case kCmdEditTypeList:
      return RunBrowser(window, hooks.run_type_list_dialog);
    case kCmdShowAll:
      return ToggleShowAll(window);
    case kCmdControlPanel:
      StartControlPanel(hooks.start_program);
      return 1;
    case kCmdRescan:
      return RunBrowser(window, hooks.rescan_directory);
    case kCmdTypeAttributes:
      return Run(window, hooks.edit_type_attributes);
    case kCmdFileAttributes:
      return Run(window, hooks.edit_selected_file_attributes);
    case kCmdExit:
      window.Close();
      return 1;
    case kCmdHelpIndex:
      return RunHelp(&window, ui::HelpCommand::kIndex, 0);
    case kCmdHelpUsing:
    case kCmdHelpCommands:
    case kCmdHelpDialogs:
      return RunHelp(&window, ui::HelpCommand::kContext, id);
    case kCmdHelpOnHelp:
      return RunHelp(&window, ui::HelpCommand::kHelpOnHelp, 0);
    case kCmdAbout:
      ShowAbout(window);
      return 1;
    default:
      return 0;
  }
}

}  // namespace lw
