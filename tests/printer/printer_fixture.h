// A settings folder of its own and a WIN.INI file in it that stands in for
// the system profile, for each test.
#pragma once

#include <string>

#include "platform/device/driver_registry.h"
#include "shell/settings_fixture.h"

namespace lw::testing {

class PrinterTest : public SettingsTest {
 protected:
  void WriteWinIni(const std::string& bytes) { WriteFile(win_ini_, bytes); }

  device::DriverRegistry drivers_;  // what the test's printers open with
  std::string win_ini_ = folder_.file("win.ini");
  ScopedEnvironment win_ini_env_{"LISTWRIGHT_WIN_INI", win_ini_};
};

}  // namespace lw::testing
