/*
 * Checks how the texts of the address, line and tab size fields become numbers in a
 * ListingAttributes record, and how numbers become text again. The two range readers return the
 * value, with -1 for "end" and -2 for refused text, and the Store functions put both ends into the
 * record once they are valid and in order. A RecordingSink receives the beeps and messages, so the
 * tests can tell a reported refusal from a silent success.
 */
#include "attributes/range_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::RecordingSink;

// The largest address that can be read. One more, x8000000000000000, does not fit a signed 64-bit
// number and is refused instead of turning negative, where -1 and -2 already have meanings.
constexpr std::int64_t kMaxAddress = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kMaxLine = std::numeric_limits<std::int32_t>::max();

TEST(ReadAddressText, Cases) {
  struct Case {
    const char* text;
    // Tells which end of the range is read. "start" gives 0 only when this is true and "end" gives
    // -1 only when it is false; the other way round, both words are refused with -2.
    bool start;
    std::int64_t expected;
  } cases[] = {
      {"start", true, 0},
      {"START", true, 0},
      {"end", false, -1},
      {"x100", true, 256},
      {"0x100", true, 256},
      {"256", true, 256},
      {"X1F", false, 31},
      {"x", true, 0},
      {"0x", true, 0},
      {"x12345", false, 0x12345},
      // Addresses are 64-bit: nothing above 2 or 4 GiB wraps or means "end".
      {"x80000000", true, 0x80000000},
      {"xFFFFFFFF", false, 0xFFFFFFFF},
      {"xFFFFFFFE", false, 0xFFFFFFFE},
      {"4294967296", true, 4294967296},
      {"x1000000f0", true, 0x1000000F0},
      {"x7fffffffffffffff", false, kMaxAddress},
      {"9223372036854775807", true, kMaxAddress},
      // Longer than any field width: the whole text counts.
      {"x00000000000000000001", true, 1},
      {"x8000000000000000", true, -2},
      {"9223372036854775808", false, -2},
      {"xffffffffffffffff", false, -2},
      {"x10000000000000000", true, -2},
      {"99999999999999999999", true, -2},
      {"end", true, -2},
      {"start", false, -2},
      {"endx", false, -2},
      {"", true, -2},
      {"12g", true, -2},
      {" 12", true, -2},
      {"-1", false, -2},
  };
  for (const auto& c : cases) {
    // A new sink for each case keeps the events of a refused text out of the next case, which may
    // expect none.
    RecordingSink sink;
    EXPECT_EQ(ReadAddressText(sink, c.text, c.start), c.expected) << c.text;
    if (c.expected == -2) {
      // The events list holds beeps and messages in the order they came, so this also checks that
      // the beep precedes the message.
      EXPECT_EQ(sink.events,
                (std::vector<std::string>{"beep", "message:Invalid address specified"}))
          << c.text;
      EXPECT_EQ(sink.messages.at(0).style, TaskModal(MessageIcon::kWarning));
    } else {
      EXPECT_TRUE(sink.events.empty()) << c.text;
    }
  }
}

// Lines differ from addresses in three ways: "start" is 1 instead of 0, the number 0 is refused,
// and there is no hex form, so "x10" is refused.
TEST(ReadLineText, Cases) {
  struct Case {
    const char* text;
    bool start;
    std::int32_t expected;
  } cases[] = {
      {"start", true, 1},
      {"end", false, -1},
      {"10", true, 10},
      // Lines are 32-bit: 16-bit wrap-arounds read as what was written.
      {"40000", true, 40000},
      {"65535", false, 65535},
      {"65536", true, 65536},
      {"65537", true, 65537},
      {"2147483647", false, kMaxLine},
      {"00000000000000000012", true, 12},
      {"0", true, -2},
      {"2147483648", true, -2},
      {"4294967297", false, -2},
      {"100000000000000000000", false, -2},
      {"", false, -2},
      {"x10", true, -2},
      {"-1", false, -2},
      {"end", true, -2},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    EXPECT_EQ(ReadLineText(sink, c.text, c.start), c.expected) << c.text;
    if (c.expected == -2) {
      EXPECT_EQ(sink.events,
                (std::vector<std::string>{"beep", "message:Invalid line number specified"}))
          << c.text;
      EXPECT_EQ(sink.messages.at(0).style, TaskModal(MessageIcon::kWarning));
    } else {
      EXPECT_TRUE(sink.events.empty()) << c.text;
    }
  }
}

TEST(StoreRanges, TellWhichCheckFailedWithItsMessage) {
  const char* const kInvalidAddress = "Invalid address specified";
  const char* const kInvalidLine = "Invalid line number specified";
  const char* const kAddressOrder = "The end address must be\nafter the start address";
  const char* const kLineOrder = "The end line must be after\nthe start line";
  struct Case {
    bool hex;
    const char* start;
    const char* end;
    RangeCheck result;
    const char* message;  // nullptr: none
  } cases[] = {
      {true, "start", "end", RangeCheck::kStored, nullptr},
      {true, "x100", "x101", RangeCheck::kStored, nullptr},
      {true, "x80000000", "end", RangeCheck::kStored, nullptr},
      {true, "0", "xFFFFFFFF", RangeCheck::kStored, nullptr},
      {true, "xFFFFFFF0", "x1000000ff", RangeCheck::kStored, nullptr},
      {true, "x100", "x100", RangeCheck::kEndBeforeStart, kAddressOrder},
      // 4 GiB is above 0xFFFFFFFF, not the 0 a 32-bit reading made of it.
      {true, "x100000000", "xFFFFFFFF", RangeCheck::kEndBeforeStart, kAddressOrder},
      {true, "zz", "end", RangeCheck::kStartInvalid, kInvalidAddress},
      {true, "x8000000000000000", "x", RangeCheck::kStartInvalid, kInvalidAddress},
      {true, "x", "", RangeCheck::kEndInvalid, kInvalidAddress},
      {true, "0", "x10000000000000000", RangeCheck::kEndInvalid, kInvalidAddress},
      {false, "5", "5", RangeCheck::kStored, nullptr},
      {false, "10", "40000", RangeCheck::kStored, nullptr},
      {false, "65537", "end", RangeCheck::kStored, nullptr},
      {false, "6", "5", RangeCheck::kEndBeforeStart, kLineOrder},
      {false, "40000", "5", RangeCheck::kEndBeforeStart, kLineOrder},
      {false, "65537", "65536", RangeCheck::kEndBeforeStart, kLineOrder},
      {false, "0", "0", RangeCheck::kStartInvalid, kInvalidLine},
      {false, "2147483648", "end", RangeCheck::kStartInvalid, kInvalidLine},
      {false, "10", "0", RangeCheck::kEndInvalid, kInvalidLine},
      {false, "1", "4294967297", RangeCheck::kEndInvalid, kInvalidLine},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ListingAttributes record{};
    SetDefaultAttributes(record);
    // Copied after the defaults are set, so that a failed store can be compared with the record as
    // it stood just before the call.
    const ListingAttributes before = record;
    RangeCheck result = c.hex ? StoreAddressRange(sink, c.start, c.end, record)
                              : StoreLineRange(sink, c.start, c.end, record);
    EXPECT_EQ(result, c.result) << c.start << " " << c.end;
    if (c.message) {
      // Comparing with a list of one text also proves that the checks stop at the first failure: a
      // bad start must not bring a second message about the end or the order.
      EXPECT_EQ(sink.texts(), std::vector<std::string>{c.message}) << c.start << " " << c.end;
      EXPECT_EQ(sink.beeps.size(), 1u);
      // A failed check leaves the record as it was.
      EXPECT_EQ(record.start_address, before.start_address);
      EXPECT_EQ(record.end_address, before.end_address);
      EXPECT_EQ(record.start_line, before.start_line);
      EXPECT_EQ(record.end_line, before.end_line);
    } else {
      EXPECT_TRUE(sink.messages.empty()) << c.start << " " << c.end;
    }
  }
}

TEST(StoreRanges, StoresTheValues) {
  RecordingSink sink;
  // One record serves all the stores below, so each must replace what the one before it left
  // there.
  ListingAttributes record{};
  SetDefaultAttributes(record);
  ASSERT_EQ(StoreAddressRange(sink, "0x100", "end", record), RangeCheck::kStored);
  EXPECT_EQ(record.start_address, 256);
  EXPECT_EQ(record.end_address, -1);
  // Both ends need more than 32 bits. Cut to 32 bits they would be xf0 and xff, which are still in
  // order, so only the stored values can reveal such a loss.
  ASSERT_EQ(StoreAddressRange(sink, "x1000000f0", "x1000000ff", record), RangeCheck::kStored);
  EXPECT_EQ(record.start_address, 0x1000000F0);
  EXPECT_EQ(record.end_address, 0x1000000FF);
  ASSERT_EQ(StoreLineRange(sink, "100", "150", record), RangeCheck::kStored);
  EXPECT_EQ(record.start_line, 100);
  EXPECT_EQ(record.end_line, 150);
  // Here 65537 cut to 16 bits would be 1, a valid line, so the value itself has to be checked.
  ASSERT_EQ(StoreLineRange(sink, "65537", "2147483647", record), RangeCheck::kStored);
  EXPECT_EQ(record.start_line, 65537);
  EXPECT_EQ(record.end_line, kMaxLine);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(ReadTabSizeText, AcceptsTwoToSixteen) {
  // 65538 and 4294967304 are 2 and 8 with their high bits lost.
  for (const char* bad : {"1", "17", "", "8a", "65538", "4294967304", "00000000000000017"}) {
    RecordingSink sink;
    ListingAttributes record{};
    SetDefaultAttributes(record);
    EXPECT_EQ(ReadTabSizeText(sink, bad, record), 0) << bad;
    // A refused text leaves the default of 8 in place.
    EXPECT_EQ(record.tab_size, 8);
    EXPECT_EQ(sink.texts(),
              std::vector<std::string>{"Tab size must be numeric,\nin the range 4 to 16"});
  }
  for (const char* good : {"2", "16", "0000000000000004"}) {
    RecordingSink sink;
    // This record is zeroed and gets no defaults, so the tab size found in it can only come from
    // the call.
    ListingAttributes record{};
    EXPECT_EQ(ReadTabSizeText(sink, good, record), 1) << good;
    // std::stoi reads decimal and ignores leading zeros, so "0000000000000004" expects 4. The
    // length of the text does not matter, only its value.
    EXPECT_EQ(record.tab_size, std::stoi(good));
    EXPECT_TRUE(sink.messages.empty());
  }
}

TEST(ShowFields, Texts) {
  // The value -1 is the only one here shown as a word. Address 0 appears as "x0", not as "start",
  // and the hex digits are lower case without padding.
  EXPECT_EQ(ShowAddressText(-1), "end");
  EXPECT_EQ(ShowAddressText(0), "x0");
  EXPECT_EQ(ShowAddressText(0x12345), "x12345");
  EXPECT_EQ(ShowAddressText(0xFFFFFFFF), "xffffffff");
  EXPECT_EQ(ShowAddressText(0x1000000F0), "x1000000f0");
  EXPECT_EQ(ShowAddressText(kMaxAddress), "x7fffffffffffffff");
  EXPECT_EQ(ShowLineText(-1), "end");
  EXPECT_EQ(ShowLineText(150), "150");
  EXPECT_EQ(ShowLineText(65537), "65537");
  EXPECT_EQ(ShowLineText(kMaxLine), "2147483647");
}

TEST(ShowFields, ReadBackAsTheSameValue) {
  RecordingSink sink;
  // The addresses lie at and beyond the 32-bit limits. 0xFFFFFFFF matters most: as a signed 32-bit
  // number it would be -1 and show as "end".
  for (std::int64_t address : {std::int64_t{0}, std::int64_t{0x7FFFFFFF}, std::int64_t{0xFFFFFFFF},
                               std::int64_t{0x1000000F0}, kMaxAddress}) {
    EXPECT_EQ(ReadAddressText(sink, ShowAddressText(address), true), address) << address;
  }
  // "end" can be read back only as the end of a range, so the flag is false here, unlike in the
  // loop above.
  EXPECT_EQ(ReadAddressText(sink, ShowAddressText(-1), false), -1);
  for (std::int32_t line : {1, 32768, 65536, kMaxLine}) {
    EXPECT_EQ(ReadLineText(sink, ShowLineText(line), true), line) << line;
  }
  EXPECT_EQ(ReadLineText(sink, ShowLineText(-1), false), -1);
  // One sink collects the whole test, so this single check covers every read above.
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace lw
