// The program's resources (files of res/) compiled into the binary.
#pragma once

#include <optional>
#include <string_view>

namespace lw {

// The bytes of the resource file `name` (its path relative to res/), or none.
std::optional<std::string_view> FindResource(std::string_view name);

}  // namespace lw
