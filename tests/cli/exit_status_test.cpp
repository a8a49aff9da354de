#include "exit_status.h"

#include <gtest/gtest.h>

namespace lw::cli {
namespace {

// A file printed to where it ended after shrinking counts as printed, not
// whole, as a skipped file does; a read error that cut one short is a
// failure.
TEST(ExitStatus, FromWhatTheRunDidWithEachFile) {
  using enum FileOutcome;
  const struct {
    const char* name;
    std::vector<FileOutcome> files;
    int status;
  } cases[] = {
      {"all_printed", {kPrinted, kPrinted}, kExitPrinted},
      {"one_skipped", {kPrinted, kSkipped}, kExitSkipped},
      {"one_shrank", {kShrank, kPrinted}, kExitSkipped},
      {"shrank_and_skipped", {kSkipped, kShrank}, kExitSkipped},
      {"read_error", {kPrinted, kCutShort}, kExitFailed},
      {"shrank_then_read_error", {kShrank, kCutShort}, kExitFailed},
      {"printer_failed", {kShrank, kFailed}, kExitFailed},
      {"cancelled", {kPrinted, kCancelled}, kExitFailed},
      {"not_reached", {kSkipped, kNotReached}, kExitFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExitStatus(PrintOutcome{1, c.files}), c.status);
  }
  EXPECT_EQ(ExitStatus(PrintOutcome{0, {}}), kExitFailed);
}

}  // namespace
}  // namespace lw::cli
