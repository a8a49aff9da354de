// The program's state that lives for the whole run (settings, tables, the
// browser and the main window), set back to its start values so that each
// test of the desktop program starts as the program does.
#pragma once

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "browser/browser_state.h"
#include "browser/type_filter.h"
#include "printer/device_faces.h"
#include "printer/print_settings.h"
#include "shell/general_settings.h"
#include "shell/main_window_state.h"
#include "shell/shell_hooks.h"

namespace lw::testing {

inline void ResetProgramState() {
  CurrentTypeFilter() = TypeFilter{};
  CurrentPrintSettings() = PrintSettings{};
  CurrentTypeAttributesTable() = TypeAttributesTable{};
  CurrentFileAttributesTable() = FileAttributesTable{};
  CurrentDeviceFaces() = DeviceFaceTable{};
  CurrentGeneralSettings() = GeneralSettings{};
  CurrentBrowserState() = BrowserState{};
  CurrentMainWindowState() = MainWindowState{};
  CurrentShellHooks() = ShellHooks{};
}

}  // namespace lw::testing
