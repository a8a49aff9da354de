// Names drawn on a page and written to a terminal: no control byte goes out
// raw, and valid UTF-8 keeps its characters as far as the output can.
#include "common/visible_name.h"

#include <gtest/gtest.h>

#include <string>

namespace lw {
namespace {

struct NameCase {
  const char* label;
  std::string name;
  std::string page;      // one byte per column, Latin-1
  std::string terminal;  // UTF-8
};

TEST(VisibleName, Cases) {
  const NameCase cases[] = {
      {"plain", "/src/Main.C", "/src/Main.C", "/src/Main.C"},
      {"line_feed", "a\nb.c", "a^Jb.c", "a^Jb.c"},
      {"escape_sequence", "\x1b[2Jx", "^[[2Jx", "^[[2Jx"},
      {"bell_and_delete", "a\a\x7f", "a^G[7F]", "a^G[7F]"},
      {"nul_and_unit_separator", std::string("\0\x1f", 2), "^@^_", "^@^_"},
      // A lone 0x9B is no UTF-8: every byte above 126 shows as its form.
      {"raw_csi", "a\x9bm", "a[9B]m", "a[9B]m"},
      {"latin1_bytes", "caf\xe9.c", "caf[E9].c", "caf[E9].c"},
      // Valid UTF-8: Latin-1 characters as themselves, C1 controls as forms.
      {"utf8_latin1", "caf\xc3\xa9 \xc3\xbf.c", "caf\xe9 \xff.c", "caf\xc3\xa9 \xc3\xbf.c"},
      {"utf8_c1_csi", "a\xc2\x9bm", "a[9B]m", "a[9B]m"},
      {"utf8_no_break_space", "a\xc2\xa0z", "a\xa0z", "a\xc2\xa0z"},
      {"utf8_beyond_latin1", "\xe2\x82\xac\xf0\x9f\x98\x80.c", "??.c",
       "\xe2\x82\xac\xf0\x9f\x98\x80.c"},
      // Not UTF-8: an overlong form, a surrogate, a cut sequence, beyond U+10FFFF.
      {"overlong", "\xc0\xaf", "[C0][AF]", "[C0][AF]"},
      {"surrogate", "\xed\xa0\x80", "[ED][A0][80]", "[ED][A0][80]"},
      {"cut_sequence", "a\xc3", "a[C3]", "a[C3]"},
      {"beyond_unicode", "\xf4\x90\x80\x80", "[F4][90][80][80]", "[F4][90][80][80]"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(PageName(c.name), c.page) << c.label;
    EXPECT_EQ(TerminalName(c.name), c.terminal) << c.label;
  }
}

// On a terminal as in the lists: a backslash doubled and every invisible
// format character (Cf, Zl, Zp) as its code point, so that a name neither
// reorders the line it stands in nor looks like another name.
TEST(VisibleName, TerminalShowsBackslashesAndInvisibleCharactersAsEscapes) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\\b", "a\\\\b"},
      {"caf\xe9\\", "caf[E9]\\\\"},  // no UTF-8
      {"rlo\xE2\x80\xAEtxt.c", "rlo\\u{202E}txt.c"},
      {"a\xE2\x80\xA8z", "a\\u{2028}z"},
      {"zero\xE2\x80\x8Bwidth", "zero\\u{200B}width"},
      {"\\u{202E}", "\\\\u{202E}"},
      {"\xEF\xBB\xBF"
       "bom",
       "\\u{FEFF}bom"},
      {"tag\xF3\xA0\x80\x81", "tag\\u{E0001}"},
      {"e\xCC\x81", "e\xCC\x81"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(TerminalName(name), shown) << name;
}

}  // namespace
}  // namespace lw
