// A path is shown with the home folder as "~" only where it lies in that
// folder: the PDF printer's folder in the title bar and the file delivered
// in listwright-print's report are written alike.
#include "platform/files/home_folder.h"

#include <gtest/gtest.h>

#include "shell/settings_fixture.h"

namespace lw::testing {
namespace {

TEST(HomeAsTildeTest, AbbreviatesOnlyPathsInTheHomeFolder) {
  struct Case {
    const char* home;
    const char* path;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/tester", "/home/tester", "~"},
      {"/home/tester", "/home/tester/Listings", "~/Listings"},
      {"/home/tester", "/home/tester/Listings/a.c.pdf", "~/Listings/a.c.pdf"},
      {"/home/tester", "/home/tester2/Listings", "/home/tester2/Listings"},
      {"/home/tester", "/home", "/home"},
      {"/home/tester", "/srv/listings", "/srv/listings"},
      {"/home/tester", "Listings", "Listings"},
      // A home of "/" abbreviates nothing, not even the default folder it
      // gives ("//Listings").
      {"/", "/srv/listings", "/srv/listings"},
      {"/", "//Listings/a.c.pdf", "//Listings/a.c.pdf"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment home("HOME", std::string(c.home));
    EXPECT_EQ(files::HomeAsTilde(c.path), c.shown) << c.home << " " << c.path;
  }
}

}  // namespace
}  // namespace lw::testing
