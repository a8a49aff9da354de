// listwright-print on the test server's queues: the queues as its printers,
// and a listing sent with -P.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "cups/cups_server.h"
#include "platform/device/pdf/pdf_test_support.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

using device::testing::Quote;
using device::testing::RunTool;
namespace server = device::cups::testing;

class CupsCommandLineTest : public server::CupsServerTest {
 protected:
  void SetUp() override {
    server::CupsServerTest::SetUp();
    if (IsSkipped()) return;
    server::RemoveLpoptions();
    server::EmptyOutput(server::kLetterQueue);
    std::filesystem::create_directories(folder_ / "config");
    std::ofstream(folder_ / "main.c") << "int main(void)\n{\n\treturn 0;\n}\n";
  }

  // The program's standard output and error, and its exit status last.
  // `environment` is added to the run's environment ("NAME=value ...").
  std::string Run(const std::string& args, const std::string& environment = "") {
    return RunTool(
        "env -u LISTWRIGHT_WIN_INI LISTWRIGHT_CONFIG_DIR=" + Quote((folder_ / "config").string()) +
        " " + environment + " " + Quote(program) + " " + args + " 2>&1; echo \"exit $?\"");
  }

  const std::string program = std::string(LW_BINARY_DIR) + "/app/listwright-print/listwright-print";
  testing::TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.path();
};

// A small file system of its own (tmpfs, mounted by root) for the time of
// a test; `options` as mount -o takes them.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::filesystem::path& at, const std::string& options) : path_(at) {
    std::filesystem::create_directories(at);
    mounted_ = std::system(("mount -t tmpfs -o " + options + " tmpfs " + Quote(at.string()) +
                            " 2>/dev/null")
                               .c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) (void)!std::system(("umount " + Quote(path_.string())).c_str());
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }

  // Fills the file system up to its last block.
  void Fill() const {
    std::ofstream out(path_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), block.size())) {
    }
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

// The size of the biggest file that process `pid` holds open in `folder`
// (an unnamed temporary file among them); 0 when there is none.
std::uintmax_t OpenFileSizeIn(pid_t pid, const std::filesystem::path& folder) {
  std::uintmax_t biggest = 0;
  std::error_code ignored;
  const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(fds, ignored)) {
    std::string target = std::filesystem::read_symlink(entry.path(), ignored).string();
    struct stat st {};
    if (target.rfind(folder.string() + "/", 0) == 0 && stat(entry.path().c_str(), &st) == 0) {
      biggest = std::max<std::uintmax_t>(biggest, static_cast<std::uintmax_t>(st.st_size));
    }
  }
  return biggest;
}

// The line of `out` that begins with `start`, or none.
std::string LineStarting(const std::string& out, const std::string& start) {
  std::size_t at = out.find(start);
  if (at == std::string::npos || (at > 0 && out[at - 1] != '\n')) return "";
  return out.substr(at, out.find('\n', at) - at);
}

TEST_F(CupsCommandLineTest, ListsTheQueuesWithTheDefault) {
  std::string out = Run("--list-printers");
  EXPECT_TRUE(LineStarting(out, "Office_A4 on ").ends_with(" (default)")) << out;
  EXPECT_FALSE(LineStarting(out, "Office_Letter on ").empty()) << out;
  EXPECT_FALSE(LineStarting(out, "PDF Printer on ").empty()) << out;
  EXPECT_TRUE(out.ends_with("exit 0\n")) << out;
}

TEST_F(CupsCommandLineTest, ListingArrivesOnTheNamedQueue) {
  int before = server::LatestJobId(server::kLetterQueue);
  std::string out =
      Run("-P " + std::string(server::kLetterQueue) + " " + Quote((folder_ / "main.c").string()));
  EXPECT_EQ(out, "exit 0\n");
  int id = server::LatestJobId(server::kLetterQueue);
  ASSERT_GT(id, before);
  auto job = server::WaitForJobEnd(server::kLetterQueue, id);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
  std::string pdf = (folder_ / "arrived.pdf").string();
  std::filesystem::copy_file(server::OutputFile(server::kLetterQueue), pdf);
  std::string text = RunTool("pdftotext -layout " + Quote(pdf) + " -");
  EXPECT_NE(text.find("3         return 0;"), std::string::npos) << text;
  EXPECT_NE(RunTool("pdfinfo " + Quote(pdf)).find("(letter)"), std::string::npos);
}

// The print options, given on the command line or kept as the user's
// lpoptions for the queue, arrive as the job's attributes; the command
// line's win. The orientation stays out: the pages come turned already.
TEST_F(CupsCommandLineTest, PrintOptionsAndLpoptionsArriveAsJobAttributes) {
  std::ofstream(folder_ / "three.c") << "one\n\ftwo\n\fthree\n";
  const std::string file = Quote((folder_ / "three.c").string());
  const std::string queue = server::kA4Queue;
  using Attributes = std::map<std::string, std::string>;
  // The attributes among `names` of the job that a run with `args` made.
  auto job_of = [&](const std::string& args, std::vector<std::string> names) {
    const int before = server::LatestJobId(queue);
    EXPECT_EQ(Run("-P " + queue + " " + args + " " + file), "exit 0\n") << args;
    const int id = server::LatestJobId(queue);
    EXPECT_GT(id, before);
    server::WaitForJobEnd(queue, id);
    const Attributes all = server::JobAttributes(id);
    Attributes chosen;
    for (const std::string& name : names) {
      if (auto it = all.find(name); it != all.end()) chosen.insert(*it);
    }
    return chosen;
  };
  const std::vector<std::string> names = {
      "copies", "number-up", "sides", "page-ranges", "orientation-requested", "printer-info"};

  EXPECT_EQ(job_of("-n 2 -U 2 --sides=two-sided-long-edge", names),
            (Attributes{{"copies", "2"}, {"number-up", "2"}, {"sides", "two-sided-long-edge"}}));
  // The server fills in its defaults of the others.
  EXPECT_EQ(job_of("--pages=2-3", names),
            (Attributes{{"copies", "1"}, {"number-up", "1"}, {"page-ranges", "2-3"}}));

  server::SetUserOptions(queue, {{"copies", "2"},
                                 {"number-up", "2"},
                                 {"sides", "two-sided-long-edge"},
                                 {"page-ranges", "1-2"},
                                 {"orientation-requested", "4"}});
  EXPECT_EQ(job_of("", names), (Attributes{{"copies", "2"},
                                           {"number-up", "2"},
                                           {"sides", "two-sided-long-edge"},
                                           {"page-ranges", "1-2"}}));
  EXPECT_EQ(
      job_of("-n 3 -U 4 --sides=one-sided --pages=3", names),
      (Attributes{
          {"copies", "3"}, {"number-up", "4"}, {"sides", "one-sided"}, {"page-ranges", "3-3"}}));
}

// Paper for a queue: any media it lists, by either of its names; another
// is a usage error that says what the queue has.
TEST_F(CupsCommandLineTest, PaperIsAMediaOfTheQueue) {
  const std::string main = Quote((folder_ / "main.c").string());
  const std::string queue = server::kA4Queue;
  for (const char* paper : {"letter", "na_letter_8.5x11in"}) {
    const int before = server::LatestJobId(queue);
    server::EmptyOutput(queue);
    EXPECT_EQ(Run("-P " + queue + " --paper=" + paper + " " + main), "exit 0\n") << paper;
    const int id = server::LatestJobId(queue);
    ASSERT_GT(id, before);
    server::WaitForJobEnd(queue, id);
    EXPECT_EQ(server::JobAttributes(id)["media"], "na_letter_8.5x11in") << paper;
    // The listing is laid out on that paper.
    const std::string pdf = (folder_ / "arrived.pdf").string();
    std::filesystem::copy_file(server::OutputFile(queue), pdf,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_NE(RunTool("pdfinfo " + Quote(pdf)).find("(letter)"), std::string::npos) << paper;
  }
  const std::string out = Run("-P " + queue + " --paper=Tabloid " + main);
  EXPECT_TRUE(
      out.starts_with("listwright-print: invalid argument 'Tabloid' for '--paper' "
                      "(Office_A4 offers "))
      << out;
  EXPECT_NE(out.find("Letter"), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with(")\nTry 'listwright-print --help'.\nexit 2\n")) << out;
}

// A queue that refuses jobs: the run fails and says why.
TEST_F(CupsCommandLineTest, RefusedJobSaysWhy) {
  std::string out =
      Run("-P " + std::string(server::kRefusingQueue) + " " + Quote((folder_ / "main.c").string()));
  EXPECT_EQ(out, "listwright-print: Print failed: refused by the queue\nexit 3\n");
}

// With the server down its queues cannot be named: the run says so and
// fails, rather than calling the name a mistake of the command line.
TEST_F(CupsCommandLineTest, NamedQueueWithTheServerDownSaysTheServerCannotBeReached) {
  const std::string main = Quote((folder_ / "main.c").string());
  const std::string down = "CUPS_SERVER=" + Quote((folder_ / "no-server.sock").string());
  EXPECT_EQ(Run("-P Office_A4 " + main, down),
            "listwright-print: cannot look up printer 'Office_A4': the print server cannot be "
            "reached\nexit 3\n");
  EXPECT_EQ(Run("-P No_Such_Queue " + main),
            "listwright-print: no printer 'No_Such_Queue' (see --list-printers)\n"
            "Try 'listwright-print --help'.\nexit 2\n");
}

// A run killed in the middle of a long listing leaves no job on the server:
// the job is only made once the document is complete.
TEST_F(CupsCommandLineTest, RunKilledMidDocumentLeavesNoJob) {
  const std::filesystem::path tmp = folder_ / "tmp";
  std::filesystem::create_directories(tmp);
  {
    std::ofstream out(folder_ / "long.c");
    for (int i = 1; i <= 400000; ++i) out << "int line_" << i << " = " << i << ";\n";
  }
  const int before = server::LatestJobId(server::kA4Queue);

  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    if (!text.starts_with("TMPDIR=") && !text.starts_with("LISTWRIGHT_WIN_INI=") &&
        !text.starts_with("LISTWRIGHT_CONFIG_DIR=")) {
      environment.emplace_back(text);
    }
  }
  environment.push_back("TMPDIR=" + tmp.string());
  environment.push_back("LISTWRIGHT_CONFIG_DIR=" + (folder_ / "config").string());
  std::vector<std::string> args = {program, "-P", server::kA4Queue, (folder_ / "long.c").string()};
  std::vector<char*> argv, envp;
  for (std::string& arg : args) argv.push_back(arg.data());
  for (std::string& entry : environment) envp.push_back(entry.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);

  // Some pages are written when its temporary file has grown.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (OpenFileSizeIn(pid, tmp) < 64 * 1024 && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(OpenFileSizeIn(pid, tmp), 64u * 1024) << "the run wrote no pages";
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
  EXPECT_EQ(server::LatestJobId(server::kA4Queue), before);
}

// The temporary file of a job lies in TMPDIR: where there is no room for it
// or it cannot be made, the run names that folder and says why; where a
// little room is left, a small document still goes through.
TEST_F(CupsCommandLineTest, TemporaryFolderThatCannotTakeTheDocumentSaysWhichAndWhy) {
  struct Case {
    const char* label;
    const char* options;
    bool fill;
    const char* reason;  // none: the listing is printed
  };
  const Case cases[] = {
      {"full", "size=64k", true, "no space left on device"},
      {"read-only", "size=64k,ro", false, "read-only file system"},
      {"little room left", "size=128k", false, nullptr},
  };
  const std::string main = Quote((folder_ / "main.c").string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SmallFileSystem tmp(folder_ / c.label, std::string("mode=1777,") + c.options);
    if (!tmp.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    if (c.fill) tmp.Fill();
    std::string out = Run("-P Office_Letter " + main, "TMPDIR=" + Quote(tmp.path().string()));
    if (c.reason == nullptr) {
      EXPECT_EQ(out, "exit 0\n");
    } else {
      EXPECT_EQ(out, "listwright-print: Print failed: cannot write " + tmp.path().string() + ": " +
                         c.reason + "\nexit 3\n");
    }
  }
}

}  // namespace
}  // namespace lw
