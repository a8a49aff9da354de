// The program's resources (files of res/) compiled into the binary.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

// The bytes of the resource file `name` (its path relative to res/), or none.
std::optional<std::string_view> FindResource(std::string_view name);

// Every resource under `folder` (its name relative to the folder, and its
// bytes), in name order.
std::vector<std::pair<std::string_view, std::string_view>> ResourcesUnder(std::string_view folder);

}  // namespace lw
