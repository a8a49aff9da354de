// listwright-print: prints files as listings from a terminal or a script.
#include <cstdio>
#include <string>

#include "cli_options.h"

int main(int argc, char** argv) {
  lw::cli::CliOptions options;
  std::string error;
  if (!lw::cli::ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "listwright-print: %s\nTry 'listwright-print --help'.\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(lw::cli::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("listwright-print %s\n", LW_VERSION);
    return 0;
  }
  std::fprintf(stderr, "listwright-print: printing is not built yet\n");
  return 3;
}
