#include "platform/ui/window_system.h"

namespace lw::ui {
namespace {
WindowSystem* installed_system = nullptr;
}  // namespace

WindowSystem* InstallWindowSystem(WindowSystem* system) {
  WindowSystem* previous = installed_system;
  installed_system = system;
  return previous;
}

WindowSystem* CurrentWindowSystem() {
  return installed_system;
}

}  // namespace lw::ui
