/*
 * Routes each main window command to the code that carries it out. Type boxes are caught first by
 * id range, then a switch covers lists, buttons and menu items. Work on the browser's lists runs
 * under a BrowserBusy on the shared main window state, and the buttons and the preview pass
 * through GuardedButton, which refuses them during printing. An unknown id gives false; list
 * notifications and help commands pass on the result of the function they call.
 */
#include "shell/dispatch_command.h"

#include "browser/type_filter.h"
#include "common/control_ids.h"
#include "platform/messages/message_sink.h"
#include "shell/about_box.h"
#include "shell/control_panel.h"
#include "shell/help_commands.h"
#include "shell/main_window_state.h"
#include "shell/output_folder.h"
#include "shell/print_preview.h"

namespace lw {
namespace {

using Command = void (Subsystems::*)(ui::Window&);
using Notification = bool (Subsystems::*)(ui::Window&, ui::ControlEvent);

// The guard of the three buttons, then the action and the focus back to
// the file list.
template <class Action>
bool GuardedButton(Subsystems& subsystems, ui::Window& window, Action action) {
  // Messages are still pumped while a run prints, so a button command can arrive in the middle of
  // one. It is answered with a beep and counts as handled.
  if (subsystems.context().main_window.printing) {
    MessageBeep(subsystems.context().sink);
    return true;
  }
  {
    // The inner block ends the busy state before the focus moves back to the file list.
    BrowserBusy busy(subsystems.context().main_window);
    action();
  }
  window.item(kFileList).focus();
  return true;
}

bool Notify(Subsystems& subsystems, ui::Window& window, Notification notify,
            ui::ControlEvent event) {
  BrowserBusy busy(subsystems.context().main_window);
  return (subsystems.*notify)(window, event);
}

// A type box clicked: its entry follows the box.
bool ToggleTypeEntry(Subsystems& subsystems, ui::Window& window, int id) {
  TypeFilter& filter = subsystems.context().browser.filter;
  // The first box stands for entry 0. DispatchCommand calls this only for ids from kFirstTypeBox
  // to kLastTypeBox, which keeps the subtraction from going negative.
  TypeFilterEntry& entry = filter.entries[static_cast<std::size_t>(id - kFirstTypeBox)];
  entry.active = entry.active == 0 ? 1 : 0;
  // Without auto_refresh the entry changes but the list does not, until something else rescans,
  // such as kCmdRescan.
  if (filter.auto_refresh) {
    BrowserBusy busy(subsystems.context().main_window);
    subsystems.RescanDirectory(window);
  }
  return true;
}

bool ToggleShowAll(Subsystems& subsystems, ui::Window& window) {
  TypeFilter& filter = subsystems.context().browser.filter;
  filter.show_all = filter.show_all ? 0 : 1;
  window.CheckMenuItem(kCmdShowAll, filter.show_all != 0);
  BrowserBusy busy(subsystems.context().main_window);
  // The boxes are enabled just when show_all is 0, the state in which EnableMainWindowParts of the
  // print host also handles them.
  subsystems.EnableTypeBoxes(window, filter.show_all == 0);
  subsystems.RescanDirectory(window);
  return true;
}

bool Run(Subsystems& subsystems, ui::Window& window, Command action) {
  (subsystems.*action)(window);
  // A Command returns nothing, so running one always counts as handled, even if the user cancels
  // its dialog.
  return true;
}

// Used in place of Run for commands that must hold the browser busy for their whole length.
bool RunBrowser(Subsystems& subsystems, ui::Window& window, Command action) {
  BrowserBusy busy(subsystems.context().main_window);
  return Run(subsystems, window, action);
}

}  // namespace

bool DispatchCommand(Subsystems& subsystems, ui::Window& window, int id, ui::ControlEvent event) {
  Subsystems& s = subsystems;
  if (id >= kFirstTypeBox && id <= kLastTypeBox) return ToggleTypeEntry(s, window, id);
  switch (id) {
    case kSelectionList:
      return Notify(s, window, &Subsystems::OnSelectionListNotify, event);
    case kDirectoryList:
      return Notify(s, window, &Subsystems::OnDirectoryListNotify, event);
    case kFileList:
      return Notify(s, window, &Subsystems::OnFileListNotify, event);
    case kSelectButton:
      return GuardedButton(s, window, [&] { s.AddSelectedFiles(window); });
    case kUnselectButton:
      return GuardedButton(s, window, [&] { s.RemoveSelectedFiles(window); });
    case kPrintButton:
      return GuardedButton(s, window, [&] {
        // Entered inside the action, so after the guard has tested printing, and held until
        // PrintSelection returns.
        PrintingScope printing(s.context().main_window);
        s.PrintSelection(window);
      });
    case kCmdPrintPreview:
      // Gray as the Print button is: its key does nothing then either.
      if (!window.item(kPrintButton).enabled()) return true;
      return GuardedButton(s, window, [&] { ShowPrintPreview(window, s.context()); });
    case kCmdOptions:
      return Run(s, window, &Subsystems::RunOptionsDialog);
    case kCmdFont:
      return Run(s, window, &Subsystems::RunFontDialog);
    case kCmdMargins:
      return Run(s, window, &Subsystems::RunMarginsDialog);
    case kCmdPrinterSetup:
      // Cancel can leave another printer current too, so the output folder item is updated however
      // the dialog ended.
      Run(s, window, &Subsystems::RunPrinterSetup);
      EnableOutputFolderItem(window, s.context().print_settings.current_printer);
      return true;
    case kCmdOpenOutputFolder:
      OpenOutputFolder(
          s.context().print_settings.current_printer,
          [&s](const std::vector<std::string>& argv) { return s.StartProgram(argv); },
          s.context().sink, s.context().files);
      return true;
    case kCmdEditTypeList:
      return RunBrowser(s, window, &Subsystems::RunTypeListDialog);
    case kCmdShowAll:
      return ToggleShowAll(s, window);
    case kCmdControlPanel:
      // The lambda holds s by reference and is meant for use during this call only.
      StartControlPanel(
          [&s](const std::vector<std::string>& argv) { return s.StartProgram(argv); });
      return true;
    case kCmdRescan:
      return RunBrowser(s, window, &Subsystems::RescanDirectory);
    case kCmdTypeAttributes:
      return Run(s, window, &Subsystems::EditTypeAttributes);
    case kCmdFileAttributes:
      return Run(s, window, &Subsystems::EditSelectedFileAttributes);
    case kCmdExit:
      window.Close();
      return true;
    case kCmdHelpIndex:
      return RunHelp(s.context().sink, s.context().files.help_path, &window,
                     ui::HelpCommand::kIndex, 0);
    case kCmdHelpUsing:
    case kCmdHelpCommands:
    case kCmdHelpDialogs:
      // The command id itself is passed as the help context, so these three share one call.
      return RunHelp(s.context().sink, s.context().files.help_path, &window,
                     ui::HelpCommand::kContext, id);
    case kCmdHelpOnHelp:
      return RunHelp(s.context().sink, s.context().files.help_path, &window,
                     ui::HelpCommand::kHelpOnHelp, 0);
    case kCmdAbout:
      ShowAbout(window);
      return true;
    default:
      return false;
  }
}

}  // namespace lw
