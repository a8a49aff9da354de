// The first header line: which name it shows for the page width, and where
// the page number stands.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "common/message_format.h"
#include "platform/unicode_width.h"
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
  const std::size_t columns = static_cast<std::size_t>(TextColumns(c.shown));
  EXPECT_EQ(header, c.shown + std::string(31 - columns, ' ') + "Page    1");
}

// With UTF-8 off a name shows its Latin-1 characters, other characters as
// '?'; the TEXT device writes them as UTF-8.
TEST_F(ListingTest, WithUtf8OffAHeaderNameShowsLatin1) {
  settings.options.utf8 = 0;
  std::string header = FirstLine(PrintFile("/src/caf\xc3\xa9-\xe2\x82\xac.c", "x\r\n"));
  EXPECT_EQ(header, "/src/caf\xc3\xa9-?.c" + std::string(18, ' ') + "Page    1");
}

// The path as the file system spells it, case kept; control bytes in a
// name in their visible forms, whose forms count towards the width as the
// columns they take; UTF-8 as its characters.
INSTANTIATE_TEST_SUITE_P(
    Paths, HeaderNameTest,
    ::testing::Values(NameCase{"/home/user/projects/src/main.c", "/home/user/projects/src/main.c"},
                      NameCase{"/home/user/projects/srcs/main.c", "/.../srcs/main.c"},
                      NameCase{"/home/user/a_folder_name_far_too_long/main.c", "main.c"},
                      NameCase{"/src/Makefile.AM", "/src/Makefile.AM"},
                      NameCase{"/src/two\nlines\x1b[2J.c", "/src/two^Jlines^[[2J.c"},
                      NameCase{"/src/bell\a\x9b.c", "/src/bell^G[9B].c"},
                      NameCase{"/src/caf\xc3\xa9-\xe2\x82\xac.c",
                               "/src/caf\xc3\xa9-\xe2\x82\xac.c"},
                      NameCase{"/home/user/project/\x01\x02\x03\x04/x.c", "/.../^A^B^C^D/x.c"}));

TEST_F(ListingTest, PageNumberFillsTheLastFourColumnsOfAWidePage) {
  device_options.columns = 80;
  printer.area = {80 * 144, 12 * 240};
  std::vector<std::string> pages = Pages(PrintFile("/src/main.c", Lines(1, 9 * 7)));
  ASSERT_EQ(pages.size(), 7u);
  EXPECT_EQ(FirstLine(pages[6]), "/src/main.c" + std::string(60, ' ') + "Page    7");
}

// From page 10000 on the number widens its field leftwards; a name that
// would touch "Page" is cut one column before it. Printed last first, each
// header still holds only its own name, label and blanks.
TEST_F(ListingTest, FiveDigitPageNumbersLeaveNothingBehindInReverse) {
  settings.current_printer.reverse_order = 1;
  const std::string name = "/home/user/projects/src/main.c";  // 30 = 40 - 10 columns
  std::string content;
  for (int i = 0; i < 10001; ++i) content += "x\f";
  std::vector<std::string> pages = Pages(PrintFile(name, content));
  ASSERT_EQ(pages.size(), 10001u);
  for (int page = 10001; page >= 9998; --page) {
    const std::string label = FormatMessageText("Page %4d", page);
    const std::string shown = name.substr(0, std::min(name.size(), 39 - label.size()));
    EXPECT_EQ(FirstLine(pages[10001 - page]),
              shown + std::string(40 - shown.size() - label.size(), ' ') + label);
  }
}

}  // namespace
}  // namespace lw::testing
