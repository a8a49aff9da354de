/*
 * Owns the program's single install point, which holds both the window system set here and the
 * wait cursor with its depth.
 */
#include "platform/ui/window_system.h"

#include "platform/ui/install_point.h"

namespace lw::ui {

InstallPoint& TheInstallPoint() {
  // Built on first use, so it is ready even for callers that run during static initialization.
  static InstallPoint install_point;
  return install_point;
}

WindowSystem* InstallWindowSystem(WindowSystem* system) {
  WindowSystem* previous = TheInstallPoint().system;
  TheInstallPoint().system = system;
  return previous;
}

WindowSystem* CurrentWindowSystem() {
  return TheInstallPoint().system;
}

}  // namespace lw::ui
