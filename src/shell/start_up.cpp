#include "shell/start_up.h"

#include "attributes/type_attributes_settings.h"
#include "browser/type_filter_settings.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/wait_cursor.h"
#include "printer/current_printer.h"
#include "shell/general_settings.h"
#include "shell/main_window_state.h"
#include "shell/shell_hooks.h"

namespace lw {

int InitMainWindow(ui::Window& window) {
  // No activation rescans the half-read state.
  BrowserBusy busy;
  ScopedWait wait;
  BuildFilePaths();
  ShellHooks& hooks = CurrentShellHooks();
  TypeFilter& filter = CurrentTypeFilter();
  LoadTypeFilterSettings(filter);
  CallHook(hooks.apply_type_filter, window);
  PrintSettings& settings = CurrentPrintSettings();
  LoadGeneralSettings(settings, filter, CurrentGeneralSettings());
  CallHook(hooks.open_start_directory, window);
  LoadCurrentPrinter(settings.current_printer);
  LoadFormattingSection(CurrentTypeAttributesTable());
  return 1;
}

}  // namespace lw
