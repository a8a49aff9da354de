// listwright-print on the test server's queues: the queues as its printers,
// and a listing sent with -P.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
    std::string program = std::string(LW_BINARY_DIR) + "/app/listwright-print/listwright-print";
    return RunTool(
        "env -u LISTWRIGHT_WIN_INI LISTWRIGHT_CONFIG_DIR=" + Quote((folder_ / "config").string()) +
        " " + environment + " " + Quote(program) + " " + args + " 2>&1; echo \"exit $?\"");
  }

  testing::TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.path();
};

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

}  // namespace
}  // namespace lw
