// PlaceText: copies a word into a preformatted line.
#pragma once

#include <span>
#include <string_view>

namespace lw {

// Copies the characters of `text` to the start of `destination`, without a
// terminating zero; whatever does not fit is left out.
void PlaceText(std::span<char> destination, std::string_view text);

}  // namespace lw
