// Type keys: a dot and up to three further characters ('.c', '.asm'); "."
// alone stands for names without an extension.
#pragma once

#include <string>
#include <string_view>

namespace lw {

// 1 when `text` is 1 to 4 characters long, begins with a dot and holds no
// further dot or blank, and the settings file can hold it as a key (no '=',
// line end or zero byte, and no tab, vertical tab or form feed at the end,
// which reading would trim); else 0.
int IsTypeKey(std::string_view text);

// The type key of a file name or path, from the lower-cased bare name: from
// the first dot of the bare name when the path holds a '/', else from the
// last dot; "." when there is no such dot. The path itself is not changed.
std::string FileTypeKey(std::string_view name);

}  // namespace lw
