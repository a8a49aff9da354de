// The order of sorted lists: case-insensitive like LBS_SORT, total, and
// the same for one entry at a time and for a whole list filled at once.
#include "platform/ui/list_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw::ui {
namespace {

TEST(ListOrder, CaseInsensitiveThenByBytes) {
  EXPECT_LT(CompareListText("apple", "Banana"), 0);
  EXPECT_LT(CompareListText("Apple", "banana"), 0);
  EXPECT_GT(CompareListText("[src]", "[..]"), 0);
  EXPECT_LT(CompareListText("main", "main.c"), 0);
  EXPECT_EQ(CompareListText("Make", "Make"), 0);
  // Equal without case: upper case first, so the order stays total.
  EXPECT_LT(CompareListText("MAKEFILE", "makefile"), 0);
  // Bytes above ASCII compare by value, after the letters.
  EXPECT_LT(CompareListText("z", "\xc3\xa9"), 0);
}

TEST(ListOrder, InsertRowsAndFillAgree) {
  std::vector<std::string> names = {"readme", "Main.c", "list.c", "MAIN.C", "b.h", "[..]", "A.asm"};
  std::vector<ListItem> one_by_one;
  for (const std::string& name : names) {
    one_by_one.insert(one_by_one.begin() + SortedInsertRow(one_by_one, name),
                      ListItem{name, {}, 0});
  }
  std::vector<ListItem> filled;
  for (const std::string& name : names) filled.push_back({name, {}, 0});
  SortListItems(filled);
  std::vector<std::string> got_one, got_fill;
  for (const auto& item : one_by_one) got_one.push_back(item.text);
  for (const auto& item : filled) got_fill.push_back(item.text);
  EXPECT_EQ(got_one, (std::vector<std::string>{"[..]", "A.asm", "b.h", "list.c", "MAIN.C", "Main.c",
                                               "readme"}));
  EXPECT_EQ(got_fill, got_one);
}

// The closing bracket of a directory entry ends its name: a name goes
// before every longer name it begins, whatever the next character.
TEST(ListOrder, ADirectoryGoesBeforeTheLongerNamesItBegins) {
  std::vector<ListItem> items;
  for (const char* name : {"[Listings2]", "[listings_old]", "[Listings]", "[Listings.d]", "[..]",
                           "[-/-]", "[LISTINGS]"}) {
    items.push_back({name, {}, 0});
  }
  SortListItems(items);
  std::vector<std::string> order;
  for (const auto& item : items) order.push_back(item.text);
  EXPECT_EQ(order, (std::vector<std::string>{"[-/-]", "[..]", "[LISTINGS]", "[Listings]",
                                             "[Listings.d]", "[Listings2]", "[listings_old]"}));
  EXPECT_EQ(SortedInsertRow(items, "[Listings]"), 4);
  EXPECT_LT(CompareListText("[a]b]", "[a]c]"), 0);
  EXPECT_GT(CompareListText("[a]b]", "[a]"), 0);
}

TEST(ListOrder, EqualTextGoesAfterItsEquals) {
  std::vector<ListItem> items = {{"a", {}, 1}, {"b", {}, 2}, {"b", {}, 3}, {"c", {}, 4}};
  EXPECT_EQ(SortedInsertRow(items, "b"), 3);
  EXPECT_EQ(SortedInsertRow(items, ""), 0);
  EXPECT_EQ(SortedInsertRow(items, "zz"), 4);
}

}  // namespace
}  // namespace lw::ui
