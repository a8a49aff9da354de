#include "attributes/range_fields.h"

#include <gtest/gtest.h>

#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::RecordingSink;

TEST(ReadAddressText, Cases) {
  struct Case {
    const char* text;
    bool start;
    std::int32_t expected;
  } cases[] = {
      {"start", true, 0},         {"START", true, 0},      {"end", false, -1},
      {"x100", true, 256},        {"0x100", true, 256},    {"256", true, 256},
      {"X1F", false, 31},         {"x", true, 0},          {"xFFFFFFFF", false, -1},
      {"x12345", false, 0x12345}, {"4294967296", true, 0}, {"end", true, -2},
      {"start", false, -2},       {"", true, -2},          {"12g", true, -2},
      {" 12", true, -2},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    EXPECT_EQ(ReadAddressText(c.text, c.start), c.expected) << c.text;
    if (c.expected == -2) {
      EXPECT_EQ(sink.events,
                (std::vector<std::string>{"beep", "message:Invalid address specified"}))
          << c.text;
      EXPECT_EQ(sink.messages.at(0).style, 0x2030u);
    } else {
      EXPECT_TRUE(sink.events.empty()) << c.text;
    }
  }
}

TEST(ReadLineText, Cases) {
  struct Case {
    const char* text;
    bool start;
    std::int16_t expected;
  } cases[] = {
      {"start", true, 1},      {"end", false, -1},   {"10", true, 10},
      {"0", true, -2},         {"65535", false, -2}, {"65536", true, -2},
      {"40000", true, -2}, {"", false, -2},      {"x10", true, -2},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    EXPECT_EQ(ReadLineText(c.text, c.start), c.expected) << c.text;
    EXPECT_EQ(sink.messages.size(), c.expected == -2 ? 1u : 0u) << c.text;
    if (c.expected == -2) {
      EXPECT_EQ(sink.messages[0].text, "Invalid line number specified");
    }
  }
}

TEST(StoreRanges, ChecksOrderWithTheirMessages) {
  struct Case {
    bool hex;
    const char* start;
    const char* end;
    int result;
    const char* message;  // nullptr: none
  } cases[] = {
      {true, "x100", "x100", 0, "The end address must be\nafter the start address"},
      {true, "start", "end", 1, nullptr},
      {true, "x100", "x101", 1, nullptr},
      {false, "5", "5", 1, nullptr},
      {false, "6", "5", 0, "The end line must be after\nthe start line"},
      {false, "0", "5", 0, "Invalid line number specified"},
      {false, "40000", "5", 0, "Invalid line number specified"},
      {false, "10", "40000", 0, "Invalid line number specified"},
      {true, "x80000000", "end", 0, "Invalid address specified"},
      {true, "xFFFFFFFF", "end", 0, "Invalid address specified"},
      {true, "0", "xFFFFFFFF", 1, nullptr},
      {true, "x", "", 0, "Invalid address specified"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ListingAttributes record{};
    SetDefaultAttributes(record);
    int result =
        c.hex ? StoreAddressRange(c.start, c.end, record) : StoreLineRange(c.start, c.end, record);
    EXPECT_EQ(result, c.result) << c.start << " " << c.end;
    if (c.message) {
      EXPECT_EQ(sink.texts(), std::vector<std::string>{c.message}) << c.start << " " << c.end;
      EXPECT_EQ(sink.beeps.size(), 1u);
    } else {
      EXPECT_TRUE(sink.messages.empty()) << c.start << " " << c.end;
    }
  }
}

TEST(StoreRanges, StoresTheValues) {
  RecordingSink sink;
  ListingAttributes record{};
  SetDefaultAttributes(record);
  ASSERT_EQ(StoreAddressRange("0x100", "end", record), 1);
  EXPECT_EQ(record.start_address, 256);
  EXPECT_EQ(record.end_address, -1);
  ASSERT_EQ(StoreLineRange("100", "150", record), 1);
  EXPECT_EQ(record.start_line, 100);
  EXPECT_EQ(record.end_line, 150);
}

TEST(ReadTabSizeText, AcceptsTwoToSixteen) {
  for (const char* bad : {"1", "17", "", "8a"}) {
    RecordingSink sink;
    ListingAttributes record{};
    SetDefaultAttributes(record);
    EXPECT_EQ(ReadTabSizeText(bad, record), 0) << bad;
    EXPECT_EQ(record.tab_size, 8);
    EXPECT_EQ(sink.texts(),
              std::vector<std::string>{"Tab size must be numeric,\nin the range 4 to 16"});
  }
  RecordingSink sink;
  ListingAttributes record{};
  EXPECT_EQ(ReadTabSizeText("2", record), 1);
  EXPECT_EQ(record.tab_size, 2);
}

TEST(ShowFields, Texts) {
  EXPECT_EQ(ShowAddressText(-1), "end");
  EXPECT_EQ(ShowAddressText(0), "x0");
  EXPECT_EQ(ShowAddressText(0x12345), "x12345");
  EXPECT_EQ(ShowLineText(-1), "end");
  EXPECT_EQ(ShowLineText(150), "150");
}

}  // namespace
}  // namespace lw
