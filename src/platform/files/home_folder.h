// The user's home folder.
#pragma once

#include <string>

namespace lw::files {

// $HOME when set, else the password database's home, else "/".
std::string HomeFolder();

}  // namespace lw::files
