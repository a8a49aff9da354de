/*
 * Walks the format once, copying plain text and putting the next argument in place of each
 * placeholder. Convert makes the argument's text, and Pad then brings it to the width. Each
 * argument carries its own kind, so a placeholder of the other kind never reads a number as text
 * or the reverse.
 */
#include "common/message_format.h"

#include <cstdio>

namespace lw {
namespace {

// Numbers are held in 64 bits, where -1 would print as sixteen f digits. Cut to 32 bits it prints
// as ffffffff. Values below INT32_MIN keep their 64-bit pattern.
std::uint64_t UnsignedPattern(std::int64_t value) {
  if (value < 0 && value >= INT32_MIN) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
  }
  return static_cast<std::uint64_t>(value);
}

// The width is a minimum, and a longer body is not cut. Zeros go between the sign and the digits:
// "-5" at width 4 becomes "-005".
std::string Pad(std::string body, std::size_t width, bool left, bool zero) {
  if (body.size() >= width) return body;
  std::size_t fill = width - body.size();
  if (left) return body + std::string(fill, ' ');
  if (zero) {
    std::size_t sign = (!body.empty() && body[0] == '-') ? 1 : 0;
    return body.substr(0, sign) + std::string(fill, '0') + body.substr(sign);
  }
  return std::string(fill, ' ') + body;
}

std::string Convert(char conversion, const FormatArg& arg) {
  // The longest results, such as -9223372036854775808, take 20 characters and the terminator.
  char buffer[32];
  if (arg.is_text()) {
    if (conversion == 'c')
      return arg.text().empty() ? std::string() : std::string(1, arg.text()[0]);
    return std::string(arg.text());
  }
  switch (conversion) {
    case 'd':
    case 'i':
      std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(arg.number()));
      return buffer;
    case 'u':
      std::snprintf(buffer, sizeof buffer, "%llu",
                    static_cast<unsigned long long>(UnsignedPattern(arg.number())));
      return buffer;
    case 'x':
      std::snprintf(buffer, sizeof buffer, "%llx",
                    static_cast<unsigned long long>(UnsignedPattern(arg.number())));
      return buffer;
    case 'X':
      std::snprintf(buffer, sizeof buffer, "%llX",
                    static_cast<unsigned long long>(UnsignedPattern(arg.number())));
      return buffer;
    case 'c':
      return std::string(1, static_cast<char>(arg.number()));
    default:  // 's' given a number
      std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(arg.number()));
      return buffer;
  }
}

}  // namespace

std::string FormatMessage(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::size_t next_arg = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    char ch = format[i];
    if (ch != '%') {
      out += ch;
      ++i;
      continue;
    }
    // The position of the '%' is kept so that an unknown or unfinished sequence can be copied as
    // written.
    std::size_t start = i++;
    bool left = false;
    bool zero = false;
    // Leading zeros are taken as flags before the width is read: "%06lX" gives the zero flag and
    // width 6.
    while (i < format.size() && (format[i] == '-' || format[i] == '0')) {
      (format[i] == '-' ? left : zero) = true;
      ++i;
    }
    std::size_t width = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      width = width * 10 + static_cast<std::size_t>(format[i] - '0');
      ++i;
    }
    // The size prefix changes nothing, as arguments already have one size. Only one letter is
    // skipped, so "%lld" comes out as written and takes no argument.
    if (i < format.size() && (format[i] == 'l' || format[i] == 'h')) ++i;
    // The format ended inside a placeholder, as in "50%", so the rest is kept as text.
    if (i >= format.size()) {
      out.append(format.substr(start));
      break;
    }
    char conversion = format[i++];
    switch (conversion) {
      case '%':
        out += '%';
        break;
      case 's':
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'c':
        if (next_arg < args.size()) {
          out += Pad(Convert(conversion, args[next_arg]), width, left, zero && !left);
        }
        ++next_arg;
        break;
      default:  // not a placeholder: kept as written
        out.append(format.substr(start, i - start));
        break;
    }
  }
  return out;
}

}  // namespace lw
