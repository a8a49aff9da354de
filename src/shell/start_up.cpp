#include "shell/start_up.h"

#include "attributes/type_attributes_settings.h"
#include "browser/type_filter_settings.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/wait_cursor.h"
#include "printer/current_printer.h"
#include "shell/general_settings.h"
#include "shell/main_window_state.h"

namespace lw {

int InitMainWindow(Subsystems& subsystems, ui::Window& window) {
  ProgramContext& context = subsystems.context();
  // No activation rescans the half-read state.
  BrowserBusy busy(context.main_window);
  ScopedWait wait;
  BuildFilePaths();
  TypeFilter& filter = context.browser.filter;
  LoadTypeFilterSettings(filter);
  subsystems.ApplyTypeFilter(window);
  PrintSettings& settings = context.print_settings;
  LoadGeneralSettings(settings, filter, context.general);
  subsystems.OpenStartDirectory(window);
  LoadCurrentPrinter(settings.current_printer);
  LoadFormattingSection(context.type_attributes);
  return 1;
}

}  // namespace lw
