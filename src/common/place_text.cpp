/*
 * Copies only the shorter of the two lengths, so characters past the text keep their content.
 */
#include "common/place_text.h"

#include <algorithm>

namespace lw {

void PlaceText(std::span<char> destination, std::string_view text) {
  std::size_t n = std::min(destination.size(), text.size());
  std::copy_n(text.data(), n, destination.data());
}

}  // namespace lw
