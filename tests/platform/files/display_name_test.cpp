#include "platform/files/display_name.h"

#include <gtest/gtest.h>

#include <string>

namespace lw::files {
namespace {

TEST(DisplayName, KeepsUtf8AndShowsEveryOtherByteVisibly) {
  struct Case {
    std::string raw;
    std::string shown;
  } cases[] = {
      {"main.c", "main.c"},
      {"caf\xC3\xA9.c", "caf\xC3\xA9.c"},
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"caf\xE9.c", "caf\\xE9.c"},                   // Latin-1, not UTF-8
      {"\xC3", "\\xC3"},                             // cut sequence at the end
      {"\xC3(", "\\xC3("},                           // lead byte without continuation
      {"\x80\xBF", "\\x80\\xBF"},                    // stray continuation bytes
      {"\xC0\xAF", "\\xC0\\xAF"},                    // overlong '/'
      {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},           // overlong, three bytes
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
      {"a\nb", "a\\x0Ab"},
      {"\x1B[31mred", "\\x1B[31mred"},
      {"del\x7F", "del\\x7F"},
      {"c1\xC2\x85", "c1\\xC2\\x85"},    // U+0085, a C1 control
      {"nbsp\xC2\xA0", "nbsp\xC2\xA0"},  // U+00A0 is text
      {"a]b [-x-]", "a]b [-x-]"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayName(c.raw), c.shown) << c.raw;
}

TEST(DisplayName, DifferentNamesShowDifferently) {
  EXPECT_NE(DisplayName("a\xE9"), DisplayName("a\xE8"));
  EXPECT_NE(DisplayName("a\xE9"), DisplayName("a\xC3\xA9"));
}

}  // namespace
}  // namespace lw::files
