// Ctrl+C (SIGINT), SIGTERM and SIGHUP as the Cancel of the print run: the handler
// only notes the request; the console host acts on it at the next page end.
// A second signal ends the program at once.
#pragma once

namespace lw::cli {

void InstallInterruptHandler();
// 1 once SIGINT, SIGTERM or SIGHUP has arrived.
int InterruptRequested();

}  // namespace lw::cli
