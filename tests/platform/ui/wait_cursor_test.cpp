// The hourglass nests: a step that shows it for itself inside a longer
// wait does not end the longer one.
#include "platform/ui/wait_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw {
namespace {

class CountingCursor final : public WaitCursor {
 public:
  void BeginWait() override { calls.push_back("begin"); }
  void EndWait() override { calls.push_back("end"); }
  std::vector<std::string> calls;
};

TEST(WaitCursor, NestedWaitsShowTheHourglassOnceForTheOutermost) {
  CountingCursor cursor;
  WaitCursor* previous = SetWaitCursor(&cursor);
  BeginWait();
  {
    ScopedWait inner;
    EXPECT_EQ(cursor.calls, std::vector<std::string>{"begin"});
  }
  EXPECT_EQ(cursor.calls, std::vector<std::string>{"begin"});
  EndWait();
  EXPECT_EQ(cursor.calls, (std::vector<std::string>{"begin", "end"}));
  // An unmatched end changes nothing, and the next wait shows again.
  EndWait();
  { ScopedWait again; }
  EXPECT_EQ(cursor.calls, (std::vector<std::string>{"begin", "end", "begin", "end"}));
  SetWaitCursor(previous);
}

}  // namespace
}  // namespace lw
