// wsprintf-style formatting of the string table's messages, type-safe.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lw {

// A name (a file's path) as an argument of a message: the message sink
// shows it in its own form (MessageSink::ShownName), so that a name with a
// line feed or an escape in it takes one line in a message box.
struct NameArg {
  std::string_view raw;
};

// One argument of a message: a number, a text or a name. Built implicitly
// from any integer or string type, so callers pass values as they have them.
class FormatArg {
 public:
  template <std::integral T>
  FormatArg(T value)  // NOLINT(google-explicit-constructor)
      : is_text_(false), number_(static_cast<std::int64_t>(value)) {}
  FormatArg(std::string_view text)  // NOLINT(google-explicit-constructor)
      : is_text_(true), text_(text) {}
  FormatArg(const std::string& text)  // NOLINT(google-explicit-constructor)
      : is_text_(true), text_(text) {}
  FormatArg(const char* text)  // NOLINT(google-explicit-constructor)
      : is_text_(true), text_(text ? std::string_view(text) : std::string_view()) {}
  FormatArg(NameArg name)  // NOLINT(google-explicit-constructor)
      : is_text_(true), is_name_(true), text_(name.raw) {}

  bool is_text() const { return is_text_; }
  bool is_name() const { return is_name_; }
  std::int64_t number() const { return number_; }
  std::string_view text() const { return text_; }

 private:
  bool is_text_ = false;
  bool is_name_ = false;
  std::int64_t number_ = 0;
  std::string_view text_;
};

// Fills `format` with `args` as wsprintf does for the placeholders the string
// table uses: %s %d %i %u %x %X %c %%, with an optional '-', '0', width and
// 'l' or 'h' size prefix (%ld, %lX, %02X, %06lX). A missing argument gives
// nothing; an argument of the other kind is shown in its own form. Unsigned
// and hexadecimal forms of a negative number show its 32-bit pattern.
std::string FormatMessage(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string FormatMessageText(std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return FormatMessage(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace lw
