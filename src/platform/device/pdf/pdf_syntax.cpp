/*
 * Appends PDF tokens to a caller's string, leaving what is already there untouched. Numbers are
 * built from integer digits, so the output never depends on the locale or falls into exponent
 * notation, which PDF does not allow. Strings go through AppendTextString, which chooses between a
 * hexadecimal UTF-16 string and the literal form by what NonAsciiUtf8 returns.
 */
#include "platform/device/pdf/pdf_syntax.h"

#include <charconv>
#include <cmath>

#include "platform/utf8.h"

namespace lw::device {
namespace {

// The code points of `text` when it is valid UTF-8 with a character beyond
// ASCII; empty otherwise.
std::u32string NonAsciiUtf8(std::string_view text) {
  std::u32string points;
  bool non_ascii = false;
  for (std::size_t i = 0; i < text.size();) {
    char32_t point = 0;
    const std::size_t length = DecodeUtf8(text.substr(i), point);
    // One malformed sequence rejects the whole text, which AppendTextString then writes as plain
    // bytes.
    if (length == 0) return {};
    non_ascii = non_ascii || length > 1;
    points.push_back(point);
    i += length;
  }
  return non_ascii ? points : std::u32string();
}

void AppendHexByte(std::string& out, unsigned value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += kHex[(value >> 4) & 0xF];
  out += kHex[value & 0xF];
}

}  // namespace

void AppendInteger(std::string& out, std::int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign. to_chars adds no terminator, so
  // the end comes from result.ptr.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendReal(std::string& out, double value, int decimals) {
  static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const double scale =
      decimals >= 0 && decimals < 10 ? kPowers[decimals] : std::pow(10.0, decimals);
  // Rounding comes before the sign is looked at, so a tiny negative value prints "0" and not "-0".
  // With 4 decimals -0.0205 becomes -205, then "-", "0" and the fraction 205 of 10000. The scaled
  // value must fit in 64 bits.
  auto scaled = static_cast<std::int64_t>(std::llround(value * scale));
  if (scaled < 0) {
    out += '-';
    scaled = -scaled;
  }
  auto unit = static_cast<std::int64_t>(std::llround(scale));
  AppendInteger(out, scaled / unit);
  std::int64_t fraction = scaled % unit;
  if (fraction == 0) return;
  out += '.';
  // Digits are taken from the highest place down, keeping leading zeros: 205 gives 0, 2, 0, 5. The
  // loop ends once nothing remains, which drops trailing zeros.
  for (std::int64_t digit = unit / 10; digit > 0 && fraction > 0; digit /= 10) {
    out += static_cast<char>('0' + fraction / digit);
    fraction %= digit;
  }
}

void AppendTwipsAsPoints(std::string& out, std::int64_t twips) {
  if (twips < 0) {
    out += '-';
    twips = -twips;
  }
  // 247 twips give 12 and a rest of 7, which is 35 hundredths: "12.35". One twip gives "0.05" and
  // ten give "0.5".
  AppendInteger(out, twips / 20);
  // A twentieth is five hundredths.
  int hundredths = static_cast<int>(twips % 20) * 5;
  if (hundredths == 0) return;
  out += '.';
  out += static_cast<char>('0' + hundredths / 10);
  if (hundredths % 10 != 0) out += static_cast<char>('0' + hundredths % 10);
}

void AppendName(std::string& out, std::string_view name) {
  out += '/';
  for (char ch : name) {
    auto c = static_cast<unsigned char>(ch);
    // The excluded characters are PDF's delimiters, plus the # that starts an escape; "A B"
    // becomes "/A#20B".
    bool regular = c > 0x20 && c < 0x7F && c != '#' && c != '/' && c != '%' && c != '(' &&
                   c != ')' && c != '<' && c != '>' && c != '[' && c != ']' && c != '{' && c != '}';
    if (regular) {
      out += ch;
    } else {
      out += '#';
      AppendHexByte(out, c);
    }
  }
}

void AppendLiteralString(std::string& out, std::string_view text) {
  out += '(';
  for (char c : text) {
    switch (c) {
      case '(':
      case ')':
      case '\\':
        out += '\\';
        out += c;
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  out += ')';
}

void AppendTextString(std::string& out, std::string_view text) {
  std::u32string points = NonAsciiUtf8(text);
  if (points.empty()) {
    AppendLiteralString(out, text);
    return;
  }
  out += "<FEFF";
  for (char32_t point : points) {
    if (point >= 0x10000) {
      // UTF-16 needs a surrogate pair here: U+1F600 leaves 0xF600, whose upper bits give D83D and
      // lower ten bits DE00.
      char32_t v = point - 0x10000;
      char32_t high = 0xD800 + (v >> 10);
      char32_t low = 0xDC00 + (v & 0x3FF);
      AppendHexByte(out, high >> 8);
      AppendHexByte(out, high & 0xFF);
      AppendHexByte(out, low >> 8);
      AppendHexByte(out, low & 0xFF);
    } else {
      AppendHexByte(out, point >> 8);
      AppendHexByte(out, point & 0xFF);
    }
  }
  out += '>';
}

}  // namespace lw::device
