// Starting another program of the desktop (the printer settings, a web
// browser) as a program of its own: no shell between, so no argument is
// ever read as a command; it runs on after this program ends.
#pragma once

#include <string>
#include <vector>

namespace lw {

// Starts argv[0], looked up in PATH, with the arguments `argv`, detached
// from this process. 1 when it started, 0 when it could not be run.
int StartProgram(const std::vector<std::string>& argv);

}  // namespace lw
