// The user's home folder.
#pragma once

#include <string>
#include <string_view>

namespace lw::files {

// $HOME when set, else the password database's home, else "/".
std::string HomeFolder();

// `path` as the user knows it: the home folder as "~" and a path inside it
// as "~/..."; any other path as it is, and every path when the home folder
// is "/".
std::string HomeAsTilde(std::string_view path);

}  // namespace lw::files
