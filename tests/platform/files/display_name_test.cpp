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

// A backslash shows doubled, so that a name spelling an escape shows apart
// from the name with the character; invisible format characters (General
// Category Cf, Zl, Zp) show as their code points, so that no name can
// reorder, hide or break its own text.
TEST(DisplayName, ShowsBackslashesAndInvisibleCharactersAsEscapes) {
  struct Case {
    std::string raw;
    std::string shown;
  } cases[] = {
      {"\\x0A.txt", "\\\\x0A.txt"},
      {"\n.txt", "\\x0A.txt"},
      {"a\\b", "a\\\\b"},
      {"rlo\xE2\x80\xAEtxt.c", "rlo\\u{202E}txt.c"},         // right-to-left override
      {"\xE2\x81\xA6x\xE2\x81\xA9", "\\u{2066}x\\u{2069}"},  // isolates
      {"\xE2\x80\x8Fr", "\\u{200F}r"},                       // right-to-left mark
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9",
       "a\\u{2028}b\\u{2029}"},  // separators
      {"zero\xE2\x80\x8Bwidth\xE2\x80\x8D", "zero\\u{200B}width\\u{200D}"},
      {"\xEF\xBB\xBF"
       "bom",
       "\\u{FEFF}bom"},
      {"soft\xC2\xADhyphen", "soft\\u{00AD}hyphen"},
      {"tag\xF3\xA0\x80\x81", "tag\\u{E0001}"},
      {"\\u{202E}", "\\\\u{202E}"},
      // Visible characters stay: a combining mark, a wide space, Arabic.
      {"e\xCC\x81", "e\xCC\x81"},
      {"a\xE3\x80\x80z", "a\xE3\x80\x80z"},
      {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayName(c.raw), c.shown) << c.raw;
  EXPECT_NE(DisplayName("\\x0A.txt"), DisplayName("\n.txt"));
  EXPECT_NE(DisplayName("\\u{202E}"), DisplayName("\xE2\x80\xAE"));
}

TEST(DisplayName, DifferentNamesShowDifferently) {
  EXPECT_NE(DisplayName("a\xE9"), DisplayName("a\xE8"));
  EXPECT_NE(DisplayName("a\xE9"), DisplayName("a\xC3\xA9"));
}

}  // namespace
}  // namespace lw::files
