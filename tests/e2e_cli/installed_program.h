// The installed listwright-print, run as a user would run it: installed
// once per test program into a private prefix, started with its own
// environment, its output and status collected.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace lw::e2e {

struct RunResult {
  int status = -1;  // the exit status, or 128 + signal
  std::string out;
  std::string err;
};

using ::lw::testing::TempFolder;

// The installed binary (installs it on first use).
const std::string& InstalledProgram();

// The environment of a run: no real settings and no real printers.
struct Environment {
  explicit Environment(const std::filesystem::path& root);
  std::vector<std::string> Entries() const;
  std::string config_dir;  // empty: the settings folder is not named
  std::string win_ini;     // empty: none, the profile is made from the installed printers
  // Further "NAME=value" entries, in place of the caller's own of that name.
  std::vector<std::string> added;
};

// Runs the program with `args` in `cwd`, standard input empty (or the file
// `stdin_path`); standard output goes to the file `stdout_path` when one is
// given (result.out then stays empty).
RunResult RunProgram(const std::vector<std::string>& args, const Environment& env,
                     const std::filesystem::path& cwd, const std::string& stdout_path = {},
                     const std::string& stdin_path = {});

// A running program with standard error on a pseudo-terminal.
class TerminalRun {
 public:
  TerminalRun(const std::vector<std::string>& args, const Environment& env,
              const std::filesystem::path& cwd);
  ~TerminalRun();
  // Reads the terminal until `text` has appeared; false when the program
  // ended or `seconds` passed first.
  bool WaitFor(const std::string& text, int seconds);
  void Signal(int signal);
  // Waits for the end; gives the exit status (128 + signal when killed).
  int Wait();
  const std::string& terminal() const { return terminal_; }

 private:
  void Drain(int timeout_ms);

  pid_t pid_ = -1;
  int status_ = -1;
  int master_ = -1;
  std::string terminal_;
};

using ::lw::testing::ReadFile;
using ::lw::testing::WriteFile;

}  // namespace lw::e2e
