// The desktop program's command line: `listwright [FILE...]`, or --help or
// --version alone. Qt's own options are gone from it by the time the files
// are read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lw {

struct DesktopCommandLine {
  bool help = false;     // -h, --help
  bool version = false;  // -V, --version
  std::vector<std::string> files;
  std::optional<std::string> error;  // an option the program does not know
};

// The words after the program's name; "--" ends the options, so a file may
// begin with '-'.
DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& args);

// What --help prints.
std::string DesktopUsage();

}  // namespace lw
