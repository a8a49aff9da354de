// Ctrl+C (SIGINT), SIGTERM and SIGHUP (a closed terminal or session). Until
// the print run begins they end the program at once: nothing has been
// printed and nothing needs undoing, so a long settings load is cut short.
// From then on a signal is the Cancel of the print run: the handler only
// notes the request and the console host acts on it at the next page end; a
// second signal ends the program at once.
#pragma once

namespace lw::cli {

// A signal that arrives before DeferInterrupts ends the program with
// `early_status`.
void InstallInterruptHandler(int early_status);
// Signals from now on are noted for the print run.
void DeferInterrupts();
// 1 once SIGINT, SIGTERM or SIGHUP has arrived.
int InterruptRequested();

}  // namespace lw::cli
