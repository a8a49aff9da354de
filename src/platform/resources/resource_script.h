// The one reader of the resource scripts of res/ (dialog templates, menus,
// accelerator tables): lines of words, where a word is a run of non-blank
// characters or a quoted text. In a quoted text \" \\ \n \t and \b stand
// for a quote, a backslash, a line break, a tab and a backspace. Empty
// lines and lines that begin with '#' are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct ScriptLine {
  int number = 0;  // from 1
  std::vector<std::string> words;
};

// The lines of `text`; none when a quoted text is not closed on its line.
std::optional<std::vector<ScriptLine>> ReadResourceScript(std::string_view text);

// A whole decimal or 0x-hexadecimal number, or none.
std::optional<long long> ScriptNumber(std::string_view word);

// The id of a control or menu item: a number, or the name the code knows
// it by joined to its number with '=' (kIdOk=902); none for other words.
// The build makes the code's constants from these names.
std::optional<long long> ScriptId(std::string_view word);

}  // namespace lw
