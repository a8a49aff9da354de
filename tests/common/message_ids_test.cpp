#include "common/message_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "platform/resources/string_table.h"

namespace lw {
namespace {

// Every named number has a string, and every string of res/strings.txt has
// a name: a renumbered or dropped string cannot go unnoticed.
TEST(MessageIds, NamesAndStringTableAgree) {
  std::ifstream table(std::string(LW_SOURCE_DIR) + "/res/strings.txt");
  ASSERT_TRUE(table);
  std::set<int> numbers;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    numbers.insert(std::stoi(line.substr(0, line.find('\t'))));
  }
  std::set<int> named;
  for (MessageId id : kAllMessageIds) {
    EXPECT_TRUE(LoadString(id).has_value()) << "no string " << id;
    EXPECT_TRUE(named.insert(id).second) << "named twice: " << id;
  }
  std::set<int> unnamed;
  std::ranges::set_difference(numbers, named, std::inserter(unnamed, unnamed.end()));
  EXPECT_TRUE(unnamed.empty()) << "string " << *unnamed.begin() << " has no name";
}

}  // namespace
}  // namespace lw
