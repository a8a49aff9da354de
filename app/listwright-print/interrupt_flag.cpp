#include "interrupt_flag.h"

#include <csignal>

namespace lw::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void NoteInterrupt(int) {
  interrupted = 1;
}

}  // namespace

void InstallInterruptHandler() {
  struct sigaction action {};
  action.sa_handler = NoteInterrupt;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND: should the print not reach a page end, a second signal
  // takes its default action.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A closed terminal or session cancels the print the same way.
  sigaction(SIGHUP, &action, nullptr);
}

int InterruptRequested() {
  return interrupted ? 1 : 0;
}

}  // namespace lw::cli
