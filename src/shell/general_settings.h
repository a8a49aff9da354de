// The start-up settings of section general: the directory and the main
// window's size saved at the last close, with the margins, the options and the filter's
// auto_refresh that their own subsystems read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "browser/type_filter.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/window.h"
#include "printer/print_settings.h"

namespace lw {

struct GeneralSettings {
  std::optional<std::string> directory;  // none: no saved directory
  std::optional<ui::WindowSize> window;  // none: the template's size
};

// Section general except printer: the saved directory and window size
// (window=WIDTH,HEIGHT,MAXIMIZED with y or n; ignored unless both numbers
// are whole and from 1 to 100000), the margins, the
// options clear_after, no_form_feed, reset_dir, utf8, and the filter's
// auto_refresh.
void LoadGeneralSettings(const SettingsFiles& paths, PrintSettings& settings, TypeFilter& filter,
                         GeneralSettings& general);

// general directory = the current directory, escaped like a port. 1 when
// written.
int SaveCurrentDirectory(const SettingsFiles& paths, std::string_view directory);

// general window = `size` as WIDTH,HEIGHT,y|n. 1 when written.
int SaveWindowSize(const SettingsFiles& paths, const ui::WindowSize& size);

}  // namespace lw
