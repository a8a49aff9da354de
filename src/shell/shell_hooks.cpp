/*
 * Holds the one shared hook table, created at the first call.
 */
#include "shell/shell_hooks.h"

namespace lw {

ShellHooks& CurrentShellHooks() {
  static ShellHooks hooks;
  return hooks;
}

}  // namespace lw
