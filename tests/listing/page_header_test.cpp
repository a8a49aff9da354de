// The first header line: which name it shows for the page width, and where
// the page number stands.
#include <gmock/gmock.h>

#include <string>

#include "print_run_fixture.h"

namespace lw::testing {
namespace {

std::string FirstLine(const std::string& page) {
  return page.substr(0, page.find('\n'));
}

struct NameCase {
  std::string path;
  std::string shown;
};

class HeaderNameTest : public ListingTest, public ::testing::WithParamInterface<NameCase> {};

// On 40 columns a name of up to 30 characters fits beside the page number.
TEST_P(HeaderNameTest, ShowsTheLongestNameThatFits) {
  const NameCase& c = GetParam();
  std::string header = FirstLine(PrintFile(c.path, "x\r\n"));
  EXPECT_EQ(header, c.shown + std::string(31 - c.shown.size(), ' ') + "Page    1");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HeaderNameTest,
    ::testing::Values(NameCase{"/home/user/projects/src/main.c", "/HOME/USER/PROJECTS/SRC/MAIN.C"},
                      NameCase{"/home/user/projects/srcs/main.c", "/.../SRCS/MAIN.C"},
                      NameCase{"/home/user/a_folder_name_far_too_long/main.c", "MAIN.C"}));

TEST_F(ListingTest, PageNumberFillsTheLastFourColumnsOfAWidePage) {
  device_options.columns = 80;
  printer.area = {80 * 144, 12 * 240};
  std::vector<std::string> pages = Pages(PrintFile("/src/main.c", Lines(1, 9 * 7)));
  ASSERT_EQ(pages.size(), 7u);
  EXPECT_EQ(FirstLine(pages[6]), "/SRC/MAIN.C" + std::string(60, ' ') + "Page    7");
}

}  // namespace
}  // namespace lw::testing
