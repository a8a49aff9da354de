#include "interrupt_flag.h"

#include <unistd.h>

#include <csignal>

namespace lw::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t deferred = 0;
volatile std::sig_atomic_t exit_status = 0;

extern "C" void NoteInterrupt(int) {
  if (!deferred) ::_exit(exit_status);
  interrupted = 1;
}

}  // namespace

void InstallInterruptHandler(int early_status) {
  exit_status = early_status;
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

void DeferInterrupts() {
  deferred = 1;
}

int InterruptRequested() {
  return interrupted ? 1 : 0;
}

}  // namespace lw::cli
