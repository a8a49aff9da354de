/*
 * Fills the main window's hook table with the functions of the browser, the printing and the
 * attribute dialogs. A function that already fits its hook is stored as it is; the others are
 * wrapped in a lambda that fetches the current state when the hook runs, not when it is installed.
 * The hooks therefore follow later changes of the settings.
 */
#include <optional>
#include <string>

#include "attributes/edit_selected_file_attributes.h"
#include "attributes/type_attributes_editor.h"
#include "browser/browser_state.h"
#include "browser/directory_list.h"
#include "browser/file_list.h"
#include "browser/selection_list.h"
#include "browser/type_filter_boxes.h"
#include "browser/type_list_dialog.h"
#include "platform/process/start_program.h"
#include "printer/driver_setups.h"
#include "printer/font_dialog.h"
#include "printer/margins_dialog.h"
#include "printer/options_dialog.h"
#include "printer/print_settings.h"
#include "printer/printer_setup_dialog.h"
#include "shell/general_settings.h"
#include "shell/print_command.h"
#include "shell/shell_hooks.h"

namespace lw {
namespace {

// The directory saved at the last close, when the options ask to start
// there again.
std::optional<std::string> StartDirectory() {
  // The caller gets nullopt both when the option is off and when no directory has been saved.
  if (!CurrentPrintSettings().options.reset_dir) return std::nullopt;
  return CurrentGeneralSettings().directory;
}

void InstallBrowserHooks(ShellHooks& hooks) {
  hooks.apply_type_filter = ApplyTypeFilter;
  hooks.enable_type_boxes = EnableTypeBoxes;
  hooks.open_start_directory = [](ui::Window& window) {
    OpenStartDirectory(window, StartDirectory());
  };
  hooks.rescan_directory = RescanDirectory;
  hooks.on_directory_list_notify = OnDirectoryListNotify;
  hooks.on_file_list_notify = OnFileListNotify;
  // Captured by reference because InstallSubsystemHooks fills edit_selected_file_attributes only
  // after this runs; a copy taken here would miss it. The table must therefore outlive the hook,
  // and a copy of the table would still look into the original.
  hooks.on_selection_list_notify = [&hooks](ui::Window& window, int code) {
    return OnSelectionListNotify(window, code, hooks.edit_selected_file_attributes);
  };
  hooks.add_selected_files = AddSelectedFiles;
  hooks.remove_selected_files = RemoveSelectedFiles;
  hooks.run_type_list_dialog = RunTypeListDialog;
  // Gives a copy of the directory as it is at the call.
  hooks.current_directory = [] { return CurrentBrowserState().current_directory; };
  hooks.on_removable_volume = OnRemovableVolume;
}

// Printing and the printer's dialogs, with the drivers' own set-ups.
void InstallPrinterHooks(ShellHooks& hooks) {
  hooks.print_selection = PrintFromMainWindow;
  hooks.run_options_dialog = [](ui::Window& window) {
    RunOptionsDialog(&window, CurrentPrintSettings().options);
  };
  hooks.run_font_dialog = [](ui::Window& window) {
    RunFontDialog(&window, CurrentPrintSettings());
  };
  hooks.run_margins_dialog = [](ui::Window& window) {
    RunMarginsDialog(&window, CurrentPrintSettings().margins);
  };
  hooks.run_printer_setup = [](ui::Window& window) {
    RunPrinterSetup(&window, CurrentPrintSettings());
  };
  InstallDriverSetups();
}

}  // namespace

void InstallSubsystemHooks(ShellHooks& hooks) {
  InstallBrowserHooks(hooks);
  InstallPrinterHooks(hooks);
  hooks.edit_type_attributes = EditTypeAttributes;
  hooks.edit_selected_file_attributes = EditSelectedFileAttributes;
  hooks.start_program = StartProgram;
}

}  // namespace lw
