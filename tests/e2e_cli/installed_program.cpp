/*
 * Starts the installed program as a child process and collects what it writes and how it ends. The
 * first start installs it through cmake; Spawn then launches it with the environment that Entries
 * builds and the file actions its caller prepared. RunProgram reads both output pipes to their end
 * and then reaps the child, while TerminalRun leaves the child running and gathers its standard
 * error from a pseudo-terminal as the test goes on.
 */
#include "installed_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace lw::e2e {
namespace fs = std::filesystem;
namespace {

// A death by signal is told apart from ordinary exits the way a shell does it: SIGKILL, signal 9,
// gives 137.
int StatusOf(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

// The pointers borrow the strings' own buffers, so the vector must outlive them and stay
// unchanged; the closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts the program; the file actions set up its standard streams.
pid_t Spawn(const std::vector<std::string>& args, const Environment& env, const fs::path& cwd,
            posix_spawn_file_actions_t& actions) {
  std::vector<std::string> argv{InstalledProgram()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = env.Entries();
  // File actions run in the order they were added, so paths opened by the caller's earlier actions
  // still resolve against the test's own directory, not cwd.
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  auto arg_pointers = Pointers(argv);
  auto env_pointers = Pointers(envp);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, arg_pointers.data(),
                  env_pointers.data()) != 0) {
    throw std::runtime_error("cannot start " + argv[0]);
  }
  return pid;
}

}  // namespace

const std::string& InstalledProgram() {
  // Declared before program, so the folder exists when the install runs. A failed install throws
  // out of the initializer, and the next call tries again.
  static TempFolder prefix;
  static const std::string program = [] {
    const std::string command = "cmake --install '" + std::string(LW_BINARY_DIR) + "' --prefix '" +
                                prefix.path().string() + "' >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("install failed");
    return (prefix.path() / "bin" / "listwright-print").string();
  }();
  return program;
}

Environment::Environment(const fs::path& root) {
  config_dir = (root / "config").string();
  win_ini = (root / "win.ini").string();
  fs::create_directories(config_dir);
  WriteFile(win_ini, "[windows]\ndevice=PDF,PDF," + (root / "pdf").string() +
                         "\n[PrinterPorts]\nPDF=PDF," + (root / "pdf").string() + ",15,45\n");
}

std::vector<std::string> Environment::Entries() const {
  std::vector<std::string> entries;
  auto replaced = [this](const std::string& entry) {
    // The compared prefix includes the equals sign: an own HOME=/x drops HOME=/root but keeps
    // HOMEDIR=/y. Each entry in added therefore needs an equals sign.
    for (const std::string& own : added) {
      if (entry.starts_with(own.substr(0, own.find('=') + 1))) return true;
    }
    return false;
  };
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    // Dropped even when config_dir or win_ini is empty, so settings named in the caller's
    // environment are not passed on.
    if (entry.starts_with("LISTWRIGHT_") || entry.starts_with("XDG_CONFIG_HOME=")) continue;
    if (!replaced(entry)) entries.push_back(entry);
  }
  if (!config_dir.empty()) {
    entries.push_back("LISTWRIGHT_CONFIG_DIR=" + config_dir);
    entries.push_back("XDG_CONFIG_HOME=" + config_dir);
  }
  if (!win_ini.empty()) entries.push_back("LISTWRIGHT_WIN_INI=" + win_ini);
  entries.insert(entries.end(), added.begin(), added.end());
  return entries;
}

RunResult RunProgram(const std::vector<std::string>& args, const Environment& env,
                     const fs::path& cwd, const std::string& stdout_path,
                     const std::string& stdin_path) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(
      &actions, 0, stdin_path.empty() ? "/dev/null" : stdin_path.c_str(), O_RDONLY, 0);
  if (stdout_path.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  } else {
    // Without O_CREAT the file must already exist; a test makes an empty one first.
    posix_spawn_file_actions_addopen(&actions, 1, stdout_path.c_str(), O_WRONLY | O_TRUNC, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  pid_t pid = Spawn(args, env, cwd, actions);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its write ends, or the reads below would never see end of file and the
  // loop would not finish.
  close(out[1]);
  close(err[1]);

  RunResult result;
  // Both pipes are watched together: a child blocked on one full pipe while the parent waits on
  // the other would hang them both.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_count = 2;
  char buffer[65536];
  while (open_count > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  result.status = StatusOf(raw);
  return result;
}

TerminalRun::TerminalRun(const std::vector<std::string>& args, const Environment& env,
                         const fs::path& cwd) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const std::string slave = ptsname(master_);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, slave.c_str(), O_RDWR | O_NOCTTY, 0);
  posix_spawn_file_actions_addclose(&actions, master_);
  pid_ = Spawn(args, env, cwd, actions);
  posix_spawn_file_actions_destroy(&actions);
}

TerminalRun::~TerminalRun() {
  // Once the child is reaped pid_ is -1, and kill with -1 would signal every process the user may
  // reach.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    Wait();
  }
  if (master_ >= 0) close(master_);
}

void TerminalRun::Drain(int timeout_ms) {
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, timeout_ms) <= 0) return;
  char buffer[4096];
  ssize_t n = read(master_, buffer, sizeof buffer);
  if (n > 0) terminal_.append(buffer, static_cast<std::size_t>(n));
}

bool TerminalRun::WaitFor(const std::string& text, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (terminal_.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      pid_ = -1;
      status_ = StatusOf(raw);
      // The program may have written its last text just before it ended, so the terminal is read
      // once more before the answer.
      Drain(0);
      return terminal_.find(text) != std::string::npos;
    }
    Drain(100);
  }
  return true;
}

void TerminalRun::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

// Reads the terminal between checks, since a program blocked on a full terminal would not end.
// Once the child is reaped, by this method or by WaitFor, the stored status is returned.
int TerminalRun::Wait() {
  if (pid_ <= 0) return status_;
  int raw = 0;
  while (waitpid(pid_, &raw, WNOHANG) == 0) Drain(50);
  Drain(0);
  pid_ = -1;
  status_ = StatusOf(raw);
  return status_;
}

}  // namespace lw::e2e
