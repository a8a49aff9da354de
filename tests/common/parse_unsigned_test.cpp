/*
 * Runs a table of digit strings through ParseUnsigned, which gives a number or, for a character
 * that is no digit in the base or a value above the limit, nothing. Signs and spaces are refused,
 * and an empty string reads as 0.
 */
#include "common/parse_unsigned.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace lw {
namespace {

// The largest limit there is: overflow has to be noticed before the sum wraps, since no wrapped
// value could exceed this limit.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

TEST(ParseUnsigned, ReadsDigitsUpToTheLimit) {
  struct Case {
    const char* digits;
    unsigned base;
    // The limit itself is allowed: with 100, "100" passes and "101" does not.
    std::uint64_t limit;
    std::optional<std::uint64_t> expected;
  } cases[] = {
      {"", 10, 100, 0},
      {"0", 10, 100, 0},
      {"100", 10, 100, 100},
      {"101", 10, 100, std::nullopt},
      {"9", 10, 7, std::nullopt},
      {"17", 10, 16, std::nullopt},
      {"0000000000000000000000007", 10, 7, 7},
      {"18446744073709551615", 10, kMax, kMax},
      {"18446744073709551616", 10, kMax, std::nullopt},
      // 2^64 + 5: a sum that wrapped would come out as 5, under the limit.
      {"18446744073709551621", 10, 10, std::nullopt},
      {"99999999999999999999999", 10, kMax, std::nullopt},
      {"ff", 16, 255, 255},
      {"FF", 16, 255, 255},
      {"100", 16, 255, std::nullopt},
      {"1000000f0", 16, kMax, 0x1000000F0},
      {"ffffffffffffffff", 16, kMax, kMax},
      {"10000000000000000", 16, kMax, std::nullopt},
      {"1a", 10, kMax, std::nullopt},
      {"12g", 16, kMax, std::nullopt},
      {" 1", 10, kMax, std::nullopt},
      {"1 ", 10, kMax, std::nullopt},
      {"-1", 10, kMax, std::nullopt},
      {"+1", 10, kMax, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseUnsigned(c.digits, c.base, c.limit), c.expected)
        << c.digits << " base " << c.base << " limit " << c.limit;
  }
}

}  // namespace
}  // namespace lw
