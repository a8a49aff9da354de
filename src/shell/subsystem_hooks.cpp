#include "platform/process/start_program.h"
#include "shell/shell_hooks.h"

namespace lw {

void InstallSubsystemHooks(ShellHooks& hooks) {
  hooks.start_program = StartProgram;
}

}  // namespace lw
