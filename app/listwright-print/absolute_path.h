// The full path of a FILE argument, as headers and document names show it.
#pragma once

#include <string>

namespace lw::cli {

// `path` made absolute against the current directory, with "." components
// and repeated slashes dropped. Symbolic links are not resolved, ".." is
// kept (it means something else behind a link) and case is never changed.
// When the current directory is unknown, `path` comes back as it is.
std::string AbsolutePath(const std::string& path);

}  // namespace lw::cli
