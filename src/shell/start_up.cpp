/*
 * Reads the settings into the ProgramContext and brings the main window in line with them, then
 * takes in the files named at the start. Each reader runs before the step that uses its result,
 * and both functions hold a BrowserBusy while they change the browser.
 */
#include "shell/start_up.h"

#include "attributes/type_attributes_settings.h"
#include "browser/directory_list.h"
#include "browser/selection_list.h"
#include "browser/type_filter_settings.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/wait_cursor.h"
#include "printer/current_printer.h"
#include "shell/general_settings.h"
#include "shell/main_window_state.h"
#include "shell/output_folder.h"

namespace lw {

int InitMainWindow(Subsystems& subsystems, ui::Window& window) {
  ProgramContext& context = subsystems.context();
  // No activation rescans the half-read state.
  BrowserBusy busy(context.main_window);
  ScopedWait wait;
  // The paths, with the lock-wait observer the program set up before.
  profile::LockWaitObserver* lock_wait = context.files.lock_wait;
  // This assignment replaces the whole struct, lock_wait included, hence the copy taken before it.
  context.files = BuildFilePaths();
  context.files.lock_wait = lock_wait;
  const SettingsFiles& paths = context.files;
  TypeFilter& filter = context.browser.filter;
  LoadTypeFilterSettings(paths, context.sink, context.heap, filter);
  subsystems.ApplyTypeFilter(window);
  PrintSettings& settings = context.print_settings;
  // Has to precede OpenStartDirectory, which looks at reset_dir and the saved directory.
  LoadGeneralSettings(paths, settings, filter, context.general);
  if (context.general.window) window.SetWindowSize(*context.general.window);
  subsystems.OpenStartDirectory(window);
  LoadCurrentPrinter(paths, settings.current_printer);
  EnableOutputFolderItem(window, settings.current_printer);
  LoadFormattingSection(paths, context.sink, context.heap, context.type_attributes);
  return 1;
}

void OpenStartFiles(Subsystems& subsystems, ui::Window& window,
                    const std::vector<std::string>& files) {
  if (files.empty()) return;
  ProgramContext& context = subsystems.context();
  BrowserBusy busy(context.main_window);
  if (files.size() == 1) {
    const std::string& file = files.front();
    const std::size_t slash = file.rfind('/');
    if (slash != std::string::npos) {
      // For /src/a.txt the folder is /src. For /a.txt the slash is at 0 and the cut would give an
      // empty string, so the root is named outright.
      ChangeDirectory(window, context.browser, slash == 0 ? "/" : file.substr(0, slash));
    }
  }
  AddNamedFiles(window, context.sink, context.browser, files);
}

}  // namespace lw
