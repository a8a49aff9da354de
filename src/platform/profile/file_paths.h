// Where the settings file mox.ini, the drivers' settings file devices.ini
// and the help file mox.hlp are.
#pragma once

#include <memory>
#include <string>

#include "platform/profile/lock_wait.h"
#include "platform/profile/profile_cache.h"

namespace lw {

struct SettingsFiles {
  std::string settings_path;  // the settings file, mox.ini
  std::string help_path;      // the help file, mox.hlp
  std::string devices_path;   // the drivers' settings file, devices.ini beside mox.ini
  // The files as last read, shared by the copies of these paths; none: each
  // read reads its file anew.
  std::shared_ptr<profile::ProfileCache> cache;
  // What the settings writes tell while they wait for another writer's
  // lock: the desktop program's wait and question; none: they just wait.
  profile::LockWaitObserver* lock_wait = nullptr;
};

// The folder of the settings file for an executable in `executable_folder`:
// $LISTWRIGHT_CONFIG_DIR when set; else the executable's folder when it
// holds a mox.ini that this user may write (a portable install); else
// DefaultSettingsFolder. Nothing is made: a missing folder is made by the
// first write that needs it.
std::string SettingsFolder(const std::string& executable_folder);

// $XDG_CONFIG_HOME/listwright, by default ~/.config/listwright.
std::string DefaultSettingsFolder();

// Makes the folder of `file` when it is missing and is DefaultSettingsFolder
// (no other folder is ever made); true when the folder is there.
bool MakeDefaultSettingsFolder(const std::string& file);

// The paths for the executable at `executable_path`: mox.ini and
// devices.ini in SettingsFolder, mox.hlp beside the executable when it is
// there, else in the installed data folder ../share/listwright beside it.
// Built once at start, before anything reads or writes the settings, with a
// cache of their own.
SettingsFiles BuildFilePaths(const std::string& executable_path);

// The same for the running executable.
SettingsFiles BuildFilePaths();

}  // namespace lw
