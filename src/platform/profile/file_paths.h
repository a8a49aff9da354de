// Where the settings file mox.ini and the help file mox.hlp are.
#pragma once

#include <string>

namespace lw {

struct SettingsFiles {
  std::string settings_path;  // the settings file, mox.ini
  std::string help_path;      // the help file, mox.hlp
};

// The program's paths, set once by BuildFilePaths before anything reads or
// writes the settings.
SettingsFiles& CurrentSettingsFiles();

// The folder of the settings file for an executable in `executable_folder`:
// $LISTWRIGHT_CONFIG_DIR when set; else the executable's folder when it
// holds a mox.ini that this user may write (a portable install); else
// $XDG_CONFIG_HOME/listwright, by default ~/.config/listwright, which is
// made when missing.
std::string SettingsFolder(const std::string& executable_folder);

// Sets the paths for the executable at `executable_path`: mox.ini in
// SettingsFolder, mox.hlp beside the executable when it is there, else in
// the installed data folder ../share/listwright beside it.
void BuildFilePaths(const std::string& executable_path);

// The same for the running executable.
void BuildFilePaths();

}  // namespace lw
