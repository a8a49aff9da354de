/*
 * Turns the text of range and tab size fields into numbers and back, and checks a range before
 * storing it. The store functions read the start, then the end, through the readers, which report
 * unreadable text themselves; the store functions add only the message for a wrong order. Results
 * share one signed number space: values from 0 up are positions, and the negative ones are
 * kRangeEnd and kRangeUnreadable.
 */
#include "attributes/range_fields.h"

#include <limits>
#include <optional>

#include "common/message_format.h"
#include "common/parse_unsigned.h"
#include "common/report_message.h"
#include "platform/ascii_case.h"
#include "platform/messages/message_sink.h"
#include "platform/resources/string_table.h"

namespace lw {
namespace {

constexpr MessageStyle kInvalidStyle = TaskModal(MessageIcon::kWarning);
// These limits keep the casts to signed types from going negative, so a typed number can't be
// mistaken for kRangeEnd or kRangeUnreadable.
constexpr std::uint64_t kMaxAddress = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kMaxLine = std::numeric_limits<std::int32_t>::max();

void Complain(MessageSink& sink, MessageId id) {
  MessageBeep(sink);
  ReportMessage(sink, nullptr, id, nullptr, kInvalidStyle);
}

std::string Word(MessageId id) {
  return LoadString(id).value_or("");
}

// Expects lower-cased text, so that X100 also matches the prefix. x100 and 0x100 give 256, while
// 100 without a prefix gives 100.
std::optional<std::uint64_t> AddressNumber(std::string_view field) {
  if (field.starts_with("x")) return ParseUnsigned(field.substr(1), 16, kMaxAddress);
  if (field.starts_with("0x")) return ParseUnsigned(field.substr(2), 16, kMaxAddress);
  return ParseUnsigned(field, 10, kMaxAddress);
}

}  // namespace

std::int64_t ReadAddressText(MessageSink& sink, std::string_view text, bool start_field) {
  // The whole text counts: a number cut to a field width would silently
  // read as another.
  const std::string field = AsciiLowerCase(text);
  std::int64_t result = kRangeUnreadable;
  // Each word counts only in its own field; "end" typed as a start goes on to the number parser
  // and is refused there.
  if (start_field && field == Word(kStrStart)) {
    result = 0;
  } else if (!start_field && field == Word(kStrEnd)) {
    result = kRangeEnd;
  } else if (!field.empty()) {
    std::optional<std::uint64_t> number = AddressNumber(field);
    if (number) result = static_cast<std::int64_t>(*number);
  }
  if (result == kRangeUnreadable) Complain(sink, kMsgInvalidAddress);
  return result;
}

std::int32_t ReadLineText(MessageSink& sink, std::string_view text, bool start_field) {
  const std::string field = AsciiLowerCase(text);
  std::int32_t result = kRangeUnreadable;
  if (start_field && field == Word(kStrStart)) {
    result = 1;
  } else if (!start_field && field == Word(kStrEnd)) {
    result = kRangeEnd;
  } else if (!field.empty()) {
    // Line numbers count from 1: 0 is no line.
    std::optional<std::uint64_t> number = ParseUnsigned(field, 10, kMaxLine);
    if (number && *number > 0) result = static_cast<std::int32_t>(*number);
  }
  if (result == kRangeUnreadable) Complain(sink, kMsgInvalidLineNumber);
  return result;
}

int ReadTabSizeText(MessageSink& sink, std::string_view text, ListingAttributes& record) {
  // Empty text reads as 0, below the range like any other.
  std::optional<std::uint64_t> value = ParseUnsigned(text, 10, 16);
  // The parser's limit of 16 takes care of the upper bound, so only the lower one is tested here.
  if (!value || *value < 2) {
    Complain(sink, kMsgTabSizeInvalid);
    return 0;
  }
  record.tab_size = static_cast<std::int16_t>(*value);
  return 1;
}

RangeCheck StoreAddressRange(MessageSink& sink, std::string_view start_text,
                             std::string_view end_text, ListingAttributes& record) {
  const std::int64_t start = ReadAddressText(sink, start_text, true);
  // A start field never gives kRangeEnd, so a negative value here means unreadable text that has
  // already been reported.
  if (start < 0) return RangeCheck::kStartInvalid;
  const std::int64_t end = ReadAddressText(sink, end_text, false);
  if (end == kRangeUnreadable) return RangeCheck::kEndInvalid;
  // kRangeEnd is -1 and would fail the comparison, so it is let through first. An equal end is
  // refused: x10 to x10 fails, x10 to x11 passes.
  if (end != kRangeEnd && end <= start) {
    Complain(sink, kMsgEndAddressBeforeStart);
    return RangeCheck::kEndBeforeStart;
  }
  // Written only after both fields pass, so a refused range leaves the record as it was.
  record.start_address = start;
  record.end_address = end;
  return RangeCheck::kStored;
}

RangeCheck StoreLineRange(MessageSink& sink, std::string_view start_text, std::string_view end_text,
                          ListingAttributes& record) {
  const std::int32_t start = ReadLineText(sink, start_text, true);
  if (start < 0) return RangeCheck::kStartInvalid;
  const std::int32_t end = ReadLineText(sink, end_text, false);
  if (end == kRangeUnreadable) return RangeCheck::kEndInvalid;
  // Unlike addresses, equal values pass: 5 to 5 lists a single line.
  if (end != kRangeEnd && end < start) {
    Complain(sink, kMsgEndLineBeforeStart);
    return RangeCheck::kEndBeforeStart;
  }
  record.start_line = start;
  record.end_line = end;
  return RangeCheck::kStored;
}

std::string ShowAddressText(std::int64_t value) {
  if (value == kRangeEnd) return Word(kStrEnd);
  return FormatMessageText("x%lx", value);
}

// Uses the same string that ReadLineText compares an end field with.
std::string ShowLineText(std::int32_t value) {
  if (value == kRangeEnd) return Word(kStrEnd);
  return FormatMessageText("%d", value);
}

}  // namespace lw
