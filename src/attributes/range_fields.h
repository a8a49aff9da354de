// Reading and showing the range fields of the file listing attributes: the
// words "start" and "end", hexadecimal addresses written x100 or 0x100, and
// decimal addresses and line numbers. Used by the attributes dialog and by
// the command-line front end, with the same checks and messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "attributes/listing_attributes.h"

namespace lw {

// Values of the readers beside the numbers themselves.
inline constexpr std::int32_t kRangeEnd = -1;         // "end": to the end of the file
inline constexpr std::int32_t kRangeUnreadable = -2;  // text that reads as no number

// An address field's value (its first 15 characters, folded to lower case):
// "start" in the start field gives 0, "end" in the end field -1, "x.." and
// "0x.." hexadecimal, anything else decimal, in 32 bits without overflow
// detection; -2 for empty or unreadable text or a number that reads as
// negative (but -1 in the end field), after a beep and message 21.
std::int32_t ReadAddressText(std::string_view text, bool start_field);

// A line field's value: "start" in the start field gives 1, "end" in the
// end field -1, else ParseDecimal; 0 and what reads as negative in 16 bits
// are unreadable: -2 after a beep and message 22.
std::int16_t ReadLineText(std::string_view text, bool start_field);

// A tab size text, ParseDecimal'd; 1 and the record's tab_size set when it
// lies in 2 to 16, else 0 after a beep and message 10.
int ReadTabSizeText(std::string_view text, ListingAttributes& record);

// Checks and stores an address range into `record` (start_address,
// end_address); 0 after the reader's message, or after a beep and message
// 23 when the end is not above the start.
int StoreAddressRange(std::string_view start_text, std::string_view end_text,
                      ListingAttributes& record);

// Checks and stores a line range into `record` (start_line, end_line); 0
// after the reader's message, or after a beep and message 29 when the end
// is below the start.
int StoreLineRange(std::string_view start_text, std::string_view end_text,
                   ListingAttributes& record);

// The texts the dialog shows for a value: -1 shows "end"; an address "x"
// and lower-case hexadecimal (0 shows x0), a line unsigned decimal.
std::string ShowAddressText(std::int32_t value);
std::string ShowLineText(std::int16_t value);

}  // namespace lw
