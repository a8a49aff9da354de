// Names (a file's path, a printer's name) as a page or a terminal shows
// them: control bytes in the listing's visible forms ('^J', '[9B]'), never
// raw, so that a name can neither break a page nor send a terminal a
// command.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// For a page header: one byte per column, in Latin-1, as the drivers draw
// text. A name that is valid UTF-8 shows its Latin-1 characters as
// themselves and other characters as '?'; in any other name each byte
// above 126 shows as '[XX]'.
std::string PageName(std::string_view name);

// For a page header of a UTF-8 listing, in UTF-8: decoded as the listing
// decodes a file. Each valid character shows as itself, control characters
// and those a listing shows as bytes (shown_as_bytes.h) in their visible
// forms, every byte outside a valid sequence as '[XX]'; a mark at the front
// rests on a blank.
std::string PageNameUtf8(std::string_view name);

// For a terminal: a name that is valid UTF-8 keeps its characters, all but
// its control characters and its invisible format characters (General
// Category Cf, Zl, Zp: bidirectional controls, zero-width characters, line
// and paragraph separators), which show as "\u{XXXX}"; in any other name
// each byte above 126 shows as '[XX]'. A backslash shows as "\\".
std::string TerminalName(std::string_view name);

}  // namespace lw
