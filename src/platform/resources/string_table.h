// The numbered string table of res/strings.txt (LoadString).
#pragma once

#include <optional>
#include <string>

namespace lw {

// The text of string `id`, or none when the table has no such string.
std::optional<std::string> LoadString(int id);

}  // namespace lw
