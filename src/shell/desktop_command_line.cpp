/*
 * Sorts command line words into flags, file names and an error, and supplies the help text.
 * Parsing goes on after an error or --help, so the caller decides which field counts first.
 */
#include "shell/desktop_command_line.h"

namespace lw {

DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& args) {
  DesktopCommandLine line;
  bool options = true;
  for (const std::string& arg : args) {
    // Only the first "--" is swallowed; a second one is taken as a file name.
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      line.help = true;
    } else if (options && (arg == "-V" || arg == "--version")) {
      line.version = true;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      // The first unknown option is the one reported.
      if (!line.error) line.error = "unknown option " + arg;
    } else {
      // A lone "-" also lands here, being too short for an option.
      line.files.push_back(arg);
    }
  }
  return line;
}

std::string DesktopUsage() {
  return "Usage: listwright [FILE...]\n"
         "Print sources as listings and hex dumps; the files named start in the list\n"
         "of files selected for printing (with one file, in its folder).\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -V, --version  show the version and exit\n";
}

}  // namespace lw
