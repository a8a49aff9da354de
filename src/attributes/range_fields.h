// Reading and showing the range fields of the file listing attributes: the
// words "start" and "end", hexadecimal addresses written x100 or 0x100, and
// decimal addresses and line numbers. Used by the attributes dialog and by
// the command-line front end, with the same checks and messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "attributes/listing_attributes.h"
#include "platform/messages/message_sink.h"

namespace lw {

// Values of the readers beside the numbers themselves.
inline constexpr std::int32_t kRangeEnd = -1;         // "end": to the end of the file
inline constexpr std::int32_t kRangeUnreadable = -2;  // text that reads as no number

// What checking a range came to: stored, or which check failed, so that the
// attributes dialog can move the focus to the field at fault (and nowhere
// for an end before the start).
enum class RangeCheck { kStored, kStartInvalid, kEndInvalid, kEndBeforeStart };

// An address field's value (its whole text, folded to lower case): "start"
// in the start field gives 0, "end" in the end field -1, "x.." and "0x.."
// hexadecimal, anything else decimal, up to the largest 64-bit signed
// number; -2 for empty or unreadable text or a larger number, after a beep
// and message 21.
std::int64_t ReadAddressText(MessageSink& sink, std::string_view text, bool start_field);

// A line field's value: "start" in the start field gives 1, "end" in the
// end field -1, else a decimal number from 1 up to the largest 32-bit
// signed number; -2 for anything else, after a beep and message 22.
std::int32_t ReadLineText(MessageSink& sink, std::string_view text, bool start_field);

// A tab size text, read as decimal; 1 and the record's tab_size set when it
// is a number from 2 to 16, else 0 after a beep and message 10.
int ReadTabSizeText(MessageSink& sink, std::string_view text, ListingAttributes& record);

// Checks and stores an address range into `record` (start_address,
// end_address). A field that reads as no address fails after the reader's
// message; an end not above the start fails after a beep and message 23.
// The end field is not read when the start field fails.
RangeCheck StoreAddressRange(MessageSink& sink, std::string_view start_text,
                             std::string_view end_text, ListingAttributes& record);

// Checks and stores a line range into `record` (start_line, end_line), as
// StoreAddressRange does; an end below the start gives message 29.
RangeCheck StoreLineRange(MessageSink& sink, std::string_view start_text, std::string_view end_text,
                          ListingAttributes& record);

// The texts the dialog shows for a value: -1 shows "end"; an address "x"
// and lower-case hexadecimal (0 shows x0), a line decimal.
std::string ShowAddressText(std::int64_t value);
std::string ShowLineText(std::int32_t value);

}  // namespace lw
