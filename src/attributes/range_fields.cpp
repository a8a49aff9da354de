#include "attributes/range_fields.h"

#include "common/message_format.h"
#include "common/parse_decimal.h"
#include "common/report_message.h"
#include "platform/resources/string_table.h"
#include "platform/ui/message_box.h"

namespace lw {
namespace {

constexpr std::size_t kFieldChars = 15;
constexpr unsigned kInvalidStyle = MB_TASKMODAL | MB_ICONEXCLAMATION;

void Complain(MessageId id) {
  MessageBeep(0);
  ReportMessage(nullptr, id, nullptr, kInvalidStyle);
}

std::string FieldText(std::string_view text) {
  std::string folded(text.substr(0, kFieldChars));
  for (char& ch : folded) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return folded;
}

std::string Word(MessageId id) {
  return LoadString(id).value_or("");
}

// Hexadecimal or decimal digits in 32 bits, excess high digits lost; 0 for
// empty text, -2 at the first other character.
std::int32_t ParseNumber32(std::string_view digits, unsigned base) {
  std::uint32_t value = 0;
  for (char ch : digits) {
    unsigned digit;
    if (ch >= '0' && ch <= '9') {
      digit = static_cast<unsigned>(ch - '0');
    } else if (base == 16 && ch >= 'a' && ch <= 'f') {
      digit = static_cast<unsigned>(ch - 'a' + 10);
    } else {
      return kRangeUnreadable;
    }
    value = value * base + digit;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t ReadAddressText(std::string_view text, bool start_field) {
  std::string field = FieldText(text);
  std::int32_t result;
  if (field.empty()) {
    result = kRangeUnreadable;
  } else if (start_field && field == Word(kStrStart)) {
    result = 0;
  } else if (!start_field && field == Word(kStrEnd)) {
    result = kRangeEnd;
  } else if (field.starts_with("x")) {
    result = ParseNumber32(std::string_view(field).substr(1), 16);
  } else if (field.starts_with("0x")) {
    result = ParseNumber32(std::string_view(field).substr(2), 16);
  } else {
    result = ParseNumber32(field, 10);
  }
  // A number that reads as negative in 32 bits can be no address; only the
  // end field's -1 (xFFFFFFFF) means the end of the file.
  if (result < 0 && !(result == kRangeEnd && !start_field)) result = kRangeUnreadable;
  if (result == kRangeUnreadable) Complain(kMsgInvalidAddress);
  return result;
}

std::int16_t ReadLineText(std::string_view text, bool start_field) {
  std::string field = FieldText(text);
  std::int16_t result;
  if (field.empty()) {
    result = kRangeUnreadable;
  } else if (start_field && field == Word(kStrStart)) {
    result = 1;
  } else if (!start_field && field == Word(kStrEnd)) {
    result = kRangeEnd;
  } else {
    // 16-bit line numbers: 0, and numbers from 32768 on, which read as
    // negative, are no lines.
    result = ParseDecimal(field);
    if (result <= 0) result = kRangeUnreadable;
  }
  if (result == kRangeUnreadable) Complain(kMsgInvalidLineNumber);
  return result;
}

int ReadTabSizeText(std::string_view text, ListingAttributes& record) {
  std::int16_t value = ParseDecimal(text.substr(0, kFieldChars));
  if (value < 2 || value > 16) {
    Complain(kMsgTabSizeInvalid);
    return 0;
  }
  record.tab_size = value;
  return 1;
}

int StoreAddressRange(std::string_view start_text, std::string_view end_text,
                      ListingAttributes& record) {
  std::int32_t start = ReadAddressText(start_text, true);
  if (start < 0) return 0;
  std::int32_t end = ReadAddressText(end_text, false);
  if (end == kRangeUnreadable) return 0;
  if (end != kRangeEnd && end <= start) {
    Complain(kMsgEndAddressBeforeStart);
    return 0;
  }
  record.start_address = start;
  record.end_address = end;
  return 1;
}

int StoreLineRange(std::string_view start_text, std::string_view end_text,
                   ListingAttributes& record) {
  std::int16_t start = ReadLineText(start_text, true);
  if (start < 0) return 0;
  std::int16_t end = ReadLineText(end_text, false);
  if (end == kRangeUnreadable) return 0;
  if (end != kRangeEnd && end < start) {
    Complain(kMsgEndLineBeforeStart);
    return 0;
  }
  record.start_line = start;
  record.end_line = end;
  return 1;
}

std::string ShowAddressText(std::int32_t value) {
  if (value == kRangeEnd) return Word(kStrEnd);
  return FormatMessageText("x%lx", static_cast<std::uint32_t>(value));
}

std::string ShowLineText(std::int16_t value) {
  if (value == kRangeEnd) return Word(kStrEnd);
  return FormatMessageText("%u", static_cast<std::uint16_t>(value));
}

}  // namespace lw
