// Programs of the desktop started without a shell and detached, and the
// CUPS web page they may be pointed at.
#include "platform/process/start_program.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/process/cups_web_page.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

TEST(StartProgram, StartsWhatExistsAndTellsWhatDoesNot) {
  testing::TempFolder folder;
  std::string mark = folder.file("started");
  // The arguments reach the program as they are: no shell reads them.
  std::string odd = folder.file("a;b $(x) *");
  EXPECT_EQ(StartProgram({"touch", mark, odd}), 1);
  for (int i = 0; i < 200 && !std::filesystem::exists(odd); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(mark));
  EXPECT_TRUE(std::filesystem::exists(odd));
  EXPECT_EQ(StartProgram({"listwright-no-such-program"}), 0);
  EXPECT_EQ(StartProgram({folder.file("missing")}), 0);
  EXPECT_EQ(StartProgram({}), 0);
}

class CupsWebPage : public ::testing::Test {
 protected:
  ~CupsWebPage() override {
    unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
  }
  std::string For(const char* server) {
    setenv("CUPS_SERVER", server, 1);
    cupsSetServer(nullptr);
    return CupsWebPageUrl();
  }
};

TEST_F(CupsWebPage, ServerAndPort) {
  EXPECT_EQ(For("/run/cups/cups.sock"), "http://localhost:631/");
  EXPECT_EQ(For("printhost"), "http://printhost:631/");
  EXPECT_EQ(For("printhost:8631"), "http://printhost:8631/");
  EXPECT_EQ(For("[::1]:8631"), "http://[::1]:8631/");
}

}  // namespace
}  // namespace lw
