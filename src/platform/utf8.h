// Decoding UTF-8, the form names and titles take when they are text at all.
#pragma once

#include <cstddef>
#include <string_view>

namespace lw {

// The length of the valid UTF-8 sequence at the start of `text` (its
// shortest form, no surrogate, at most U+10FFFF), with its code point in
// `code`; 0, with `code` untouched, when none begins there (a stray
// continuation byte, an overlong form, a cut sequence) or `text` is empty.
std::size_t DecodeUtf8(std::string_view text, char32_t& code);

}  // namespace lw
