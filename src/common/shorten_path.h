// ShortenPath: a long path cut down for display ('/a/b/c/file.txt' becomes
// '/.../c/file.txt').
#pragma once

#include <string>
#include <string_view>

namespace lw {

// Fills `shortened` with the path for display and `bare_name` with the text
// after the last '/'. A path with a '/' at position 1 or later and another
// after it is shortened to its first character, "...", and the rest from
// its second-to-last '/' on, when that '/' stands at position 2 or later.
void ShortenPath(std::string_view path, std::string& shortened, std::string& bare_name);

}  // namespace lw
