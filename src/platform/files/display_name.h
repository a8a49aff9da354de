// How a file name, kept as the file system's raw bytes, is shown on screen.
#pragma once

#include <string>
#include <string_view>

namespace lw::files {

// The name as UTF-8 text for display. Valid UTF-8 is kept as it is; every
// byte that is not part of a valid UTF-8 sequence, and every control
// character (C0, DEL, C1), is shown as "\xNN" with two upper-case hex
// digits, one per byte; every invisible format character (bidirectional
// controls, zero-width characters, line and paragraph separators: General
// Category Cf, Zl, Zp) as "\u{XXXX}"; and a backslash as "\\". So two
// names that differ show differently, a name with a line feed or an escape
// takes one line, and no name reorders or hides part of itself. The
// display text is never turned back into a name: the raw bytes are what is
// opened.
std::string DisplayName(std::string_view raw);

}  // namespace lw::files
