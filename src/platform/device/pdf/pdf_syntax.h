// Writing the pieces of PDF syntax a listing needs into a byte buffer:
// numbers, names, literal strings and text strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lw::device {

void AppendInteger(std::string& out, std::int64_t value);

// `value` with at most `decimals` digits after the point, trailing zeros
// dropped ("12", "0.5", "-0.0205").
void AppendReal(std::string& out, double value, int decimals = 4);

// Twips as points, exactly: twips are twentieths of a point ("12.35").
void AppendTwipsAsPoints(std::string& out, std::int64_t twips);

// A name object, "/Name": bytes outside the regular characters as #xx.
void AppendName(std::string& out, std::string_view name);

// A literal string "(...)" of the bytes of `text`: parentheses and the
// backslash escaped, line ends as \r and \n so a reader keeps them.
void AppendLiteralString(std::string& out, std::string_view text);

// A text string for the document information: valid UTF-8 with characters
// beyond ASCII as UTF-16BE with its byte order mark; other bytes as they
// are, which readers take as Latin-1.
void AppendTextString(std::string& out, std::string_view text);

}  // namespace lw::device
