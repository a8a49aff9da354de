/*
 * Sets SIGXFSZ to be ignored, a setting that programs started through exec inherit.
 */
#include "platform/files/file_size_signal.h"

#include <csignal>

namespace lw::files {

void IgnoreFileSizeSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace lw::files
