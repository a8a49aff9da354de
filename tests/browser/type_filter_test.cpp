/*
 * Checks, without a window, how a file name is matched to a type entry. Each test builds a filter
 * by value, then asks for the index of the matching entry and whether the name is listed.
 */
#include "browser/type_filter.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

TypeFilter Filter(std::initializer_list<TypeFilterEntry> entries, std::int16_t show_all) {
  TypeFilter filter;
  std::size_t i = 0;
  for (const auto& entry : entries) filter.entries[i++] = entry;
  filter.show_all = show_all;
  return filter;
}

TEST(TypeFilter, StartsEmptyWithAutomaticRescan) {
  TypeFilter filter;
  for (const auto& entry : filter.entries) EXPECT_TRUE(entry.key.empty());
  EXPECT_EQ(filter.show_all, 0);
  EXPECT_EQ(filter.auto_refresh, 1);
}

TEST(TypeFilter, FindsTheFirstEntryOfTheNamesType) {
  TypeFilter filter = Filter({{".c", 1, 1}, {"", 0, 0}, {".", 1, 0}, {".c", 0, 0}}, 0);
  struct Case {
    const char* name;
    int index;
    int shown;
  } cases[] = {
      {"/src/main.c", 0, 1}, {"makefile", 2, 0}, {"/src.d/readme", 2, 0},
      {"main.h", -1, 0},     {"MAIN.C", 0, 1},   {"/a/b.tar.c", -1, 0},
  };
  // The first of two equal keys wins, so "/src/main.c" gives 0 and not 3. Case is ignored, a dot
  // in a folder name does not count, and "b.tar.c" is not of type ".c".
  for (const auto& c : cases) {
    EXPECT_EQ(FindTypeFilterEntry(filter, c.name), c.index) << c.name;
    EXPECT_EQ(FileTypeShown(filter, c.name), c.shown) << c.name;
  }
}

TEST(TypeFilter, ShowAllListsEveryName) {
  EXPECT_EQ(FileTypeShown(Filter({}, 1), "main.h"), 1);
  EXPECT_EQ(FileTypeShown(Filter({}, 0), "main.h"), 0);
  EXPECT_EQ(FileTypeShown(Filter({{".h", 0, 0}}, 1), "main.h"), 1);
}

}  // namespace
}  // namespace lw
