// Listings printed through the print run on a queue of the test server,
// forward and in reverse, read back from the queue's output file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/shorten_path.h"
#include "cups/cups_server.h"
#include "listing/listing_fixture.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/cups/cups_media.h"
#include "platform/device/pdf/pdf_test_support.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

using device::testing::Quote;
using device::testing::RunTool;
namespace server = device::cups::testing;

// Each test calls PrintListing once, which prints a file of 130 numbered lines, waits for the job
// and returns the text of the PDF that the queue wrote. It also leaves pdfinfo's report in info_,
// so the checks on title and paper size come after that call.
class CupsListingTest : public server::CupsServerTest {
 protected:
  void SetUp() override {
    server::CupsServerTest::SetUp();
    // GTEST_SKIP in the base SetUp returns only from that function. Without this check the lines
    // below would run with no server, and OutputFile would build a string from an unset variable.
    if (IsSkipped()) return;
    device::RegisterBuiltInDrivers(drivers_, files_);
    // Options left by another test could change the queue's default media or orientation, and with
    // it the page count of 3.
    server::RemoveLpoptions();
    server::EmptyOutput(server::kA4Queue);
    std::filesystem::create_directories(folder_ / "src");
    path_ = (folder_ / "src" / "main.c").string();
    std::ofstream out(path_);
    // Line n declares line_n, so the number the listing prints in front can be checked against the
    // text, as in "130 int line_130;".
    for (int i = 1; i <= 130; ++i) out << "int line_" << i << ";\n";
  }

  // Prints main.c on the A4 queue; gives the text of the PDF that arrived.
  std::string PrintListing(std::int16_t reverse_order) {
    settings_.current_printer = {server::kA4Queue, "CUPS", "", reverse_order};
    settings_.font = {"Courier", 240, 0};
    printer_.area =
        device::cups::CupsPrintableArea(device::cups::CupsDefaultMedia(server::kA4Queue));
    selection_.entries.push_back({path_, 0});
    // The server keeps its jobs from test to test, so only an id above this one proves that this
    // call sent a job.
    int before = server::LatestJobId(server::kA4Queue);
    PrintSelection(
        PrintServices{host_, selection_, printer_, attributes_, settings_, heap_, sink_, drivers_});
    int id = server::LatestJobId(server::kA4Queue);
    EXPECT_GT(id, before);
    // The output file is complete only once the job has ended. The wait also gives up after 60
    // seconds, hence the check of the state.
    auto job = server::WaitForJobEnd(server::kA4Queue, id);
    EXPECT_TRUE(job && job->state == IPP_JSTATE_COMPLETED);
    std::string pdf = folder_ / "arrived.pdf";
    std::filesystem::copy_file(server::OutputFile(server::kA4Queue), pdf,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(::lw::testing::PassesQpdfCheck(pdf));
    info_ = RunTool("pdfinfo " + Quote(pdf));
    // -layout keeps a line number and its source text on one line, which the searches for "1 int
    // line_1;" need.
    return RunTool("pdftotext -layout " + Quote(pdf) + " -");
  }

  // The page numbers of the headers, in the order the pages arrived.
  static std::vector<int> HeaderPages(const std::string& text) {
    std::vector<int> pages;
    for (std::size_t at = text.find("Page "); at != std::string::npos;
         at = text.find("Page ", at + 1)) {
      // stoi stops at the first character after the digits, so five characters are enough for a
      // page number. It throws if no number follows "Page ".
      pages.push_back(std::stoi(text.substr(at + 5, 5)));
    }
    return pages;
  }

  std::string ShortPath() const {
    std::string shortened, bare;
    ShortenPath(path_, shortened, bare);
    return shortened;
  }

  testing::RecordingSink sink_;
  testing::RecordingHost host_;
  testing::FakeSelection selection_;
  testing::FixedPrinter printer_;
  testing::FixedAttributes attributes_;
  PrintSettings settings_;
  LocalHeap heap_;
  const SettingsFiles files_;  // no devices.ini: the PDF printer's default page
  device::DriverRegistry drivers_;
  testing::TempFolder temp_;
  // Bound to temp_'s path, so temp_ must stay declared before it.
  const std::filesystem::path& folder_ = temp_.path();
  std::string path_;
  std::string info_;
};

TEST_F(CupsListingTest, ForwardListingArrivesInPageOrder) {
  std::string text = PrintListing(0);
  EXPECT_TRUE(sink_.messages.empty());
  std::vector<int> pages = HeaderPages(text);
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i], static_cast<int>(i + 1));
  // The semicolon keeps line_1 from matching line_11 or line_130.
  EXPECT_LT(text.find("1 int line_1;"), text.find("130 int line_130;"));
  EXPECT_NE(info_.find("Title:           MOX - " + ShortPath()), std::string::npos) << info_;
  EXPECT_NE(info_.find("(A4)"), std::string::npos) << info_;
}

TEST_F(CupsListingTest, ReverseListingArrivesLastPageFirst) {
  std::string text = PrintListing(1);
  EXPECT_TRUE(sink_.messages.empty());
  std::vector<int> pages = HeaderPages(text);
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // With three pages, i = 0, 1, 2 expects pages 3, 2, 1.
    EXPECT_EQ(pages[i], static_cast<int>(pages.size() - i));
  }
  EXPECT_GT(text.find("1 int line_1;"), text.find("130 int line_130;"));
  EXPECT_NE(info_.find("Title:           MOX - " + ShortPath()), std::string::npos) << info_;
}

}  // namespace
}  // namespace lw
